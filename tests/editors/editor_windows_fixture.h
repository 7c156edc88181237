// A fixture for the program's editor windows: a scripted application, a
// temporary directory for the files, the clipboard window made as at
// start-up, logging off, and the editor's questions answered from a script
// (ScriptedDialogs) unless a test shows the real boxes.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/program_state.h"
#include "editors/editor_windows.h"
#include "editors/log_edit_window.h"
#include "tests/support/temp_files.h"
#include "tests/tv/editor_fixture.h"
#include "tv/file_editor.h"

class EditorWindowsTest : public TvTest {
 protected:
  EditorWindowsTest() {
    ResetProgramState();
    ScriptedDialogs::Reset();
    TEditor::EditorDialog = ScriptedDialogs::Dialog;
    TFileEditor::SaveCheck = ActiveLogSaveCheck;
    clipWindow = CreateClipWindow(app);
  }
  ~EditorWindowsTest() override {
    DisposeClipWindow(clipWindow);
    TEditor::EditorDialog = DefEditorDialog;
    TFileEditor::SaveCheck = nullptr;
    ResetProgramState();
  }

  std::string Path(const std::string& name) const { return temp.File(name); }
  void StartLog(const std::string& name) {
    Config.LogMode = 1;
    Config.LogName.Assign(name);
  }
  bool OnDesktop(const TView* view) const {
    const auto& views = app.DeskTop->Subviews();
    return std::find(views.begin(), views.end(), view) != views.end();
  }
  void Command(std::uint16_t command) {
    TEvent e = MakeCommandEvent(evCommand, command);
    app.HandleEvent(e);
  }
  // The whole screen while the first modal box waits; the box is then
  // answered with answerKey.
  std::string ScreenDuring(std::uint16_t answerKey, const std::function<void()>& action) {
    std::string shown;
    app.OnIdle = [&] {
      if (!shown.empty()) return;
      for (int y = 0; y < 25; ++y) shown += Row(y) + "\n";
      input.PushKey(answerKey);
    };
    action();
    app.OnIdle = nullptr;
    return shown;
  }

  TTempDir temp{"korvelt-editors"};
  const std::filesystem::path& dir = temp.Path();
  TScriptApp app;
  TEditWindow* clipWindow = nullptr;
};
