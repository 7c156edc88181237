// A fixture for the editor tests: a scripted application with an editor
// window at the desktop's top-left corner, a hidden clipboard window behind
// it, and an editor dialog function that records what it was asked and
// answers from a script.
#pragma once
#include <cstdarg>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tv/control_fixture.h"
#include "tv/desktop.h"
#include "tv/edit_window.h"
#include "tv/editor.h"
#include "tv/editor_search.h"
#include "tv/file_editor.h"

// EditorDialog for tests: notes each code, answers with the next scripted
// answer (cmCancel when none is left) and gives edSaveAs the scripted name.
struct ScriptedDialogs {
  static inline std::vector<int> Asked;
  static inline std::deque<std::uint16_t> Answers;
  static inline std::string SaveAsName;

  static void Reset() {
    Asked.clear();
    Answers.clear();
    SaveAsName.clear();
  }
  static std::uint16_t Dialog(int dialog, ...) {
    Asked.push_back(dialog);
    std::uint16_t answer = cmCancel;
    if (!Answers.empty()) {
      answer = Answers.front();
      Answers.pop_front();
    }
    if (dialog == edSaveAs && answer != cmCancel) {
      va_list args;
      va_start(args, dialog);
      *va_arg(args, std::string*) = SaveAsName;
      va_end(args);
    }
    return answer;
  }
};

class EditorTest : public TvTest {
 protected:
  EditorTest() {
    ScriptedDialogs::Reset();
    TEditor::EditorDialog = ScriptedDialogs::Dialog;
    clipWindow = new TEditWindow(app.DeskTop->GetExtent(), "", wnNoNumber);
    clipWindow->Hide();
    app.DeskTop->Insert(clipWindow);
    TEditor::Clipboard = clipWindow->Editor;
    TEditor::Clipboard->CanUndo = false;
    window = OpenWindow("");
    editor = window->Editor;
  }
  ~EditorTest() override {
    TEditor::Clipboard = nullptr;
    TEditor::EditorDialog = DefEditorDialog;
    TEditor::EditorFlags = efPromptOnReplace;
    TEditor::FindStr.clear();
    TEditor::ReplaceStr.clear();
  }

  // A 40 x 12 editor window at the desktop's top-left corner, in front.
  TEditWindow* OpenWindow(const std::string& fileName) {
    auto* w = new TEditWindow(TRect(0, 0, 40, 12), fileName, wnNoNumber);
    app.DeskTop->Insert(w);
    return w;
  }
  // Hands one key to the application, as the event loop would.
  void Key(std::uint16_t keyCode, std::uint8_t shift = 0) {
    TEvent e = MakeKeyEvent(keyCode);
    e.keyDown.controlKeyState = shift;
    app.HandleEvent(e);
  }
  void ShiftKey(std::uint16_t keyCode) { Key(keyCode, platform::kbLeftShift); }
  void Type(std::string_view text) {
    for (char c : text) Key(static_cast<std::uint8_t>(c));
  }
  void Command(std::uint16_t command) {
    TEvent e = MakeCommandEvent(evCommand, command);
    app.HandleEvent(e);
  }
  // Hands the scripted input to the application until it is used up.
  void Pump() {
    while (!input.Empty()) {
      TEvent e;
      app.GetEvent(e);
      app.HandleEvent(e);
    }
  }
  void PushKeys(std::string_view keys) {
    for (char c : keys) input.PushKey(static_cast<std::uint8_t>(c));
  }
  // Screen position of the cell (x, y) of the editor's text area.
  TPoint TextCell(int x, int y) const { return editor->MakeGlobal({x, y}); }
  // What the screen shows of the text area's row y.
  std::string TextRow(int y) const {
    TPoint p = TextCell(0, y);
    return Row(p.y).substr(static_cast<std::size_t>(p.x), static_cast<std::size_t>(editor->Size.x));
  }

  TScriptApp app;
  TEditWindow* clipWindow = nullptr;
  TEditWindow* window = nullptr;
  TFileEditor* editor = nullptr;
};
