// The program's editor windows: sizes and places of new windows and windows
// on files, the clipboard window's life, the application's editor commands
// and saving all changed windows.
#include "editors/editor_windows.h"

#include <gtest/gtest.h>

#include "core/commands.h"
#include "tests/editors/editor_windows_fixture.h"
#include "tv/file_editor.h"

namespace {

namespace fs = std::filesystem;

using EditorWindowsCommandTest = EditorWindowsTest;

TEST_F(EditorWindowsTest, NewFilesLieOnTopOfEachOtherAtTheTopLeft) {
  // Both windows get the same bounds, with no offset between them, so the second covers the first
  // completely.
  TEditWindow* first = NewEditorWindow(app);
  TEditWindow* second = NewEditorWindow(app);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  for (TEditWindow* w : {first, second}) {
    EXPECT_EQ(w->GetBounds(), TRect(0, 0, 60, 20));
    EXPECT_EQ(w->Number, wnNoNumber);
    EXPECT_EQ(w->GetTitle(70), "Untitled");
    EXPECT_EQ(dynamic_cast<TLogEditWindow*>(w), nullptr) << "an untitled window is not protected";
  }
  EXPECT_EQ(app.DeskTop->Current, second) << "the newer window is in front and focused";
}

TEST_F(EditorWindowsTest, FilesOfUpTo65519BytesOpenInAProtectedWindow) {
  struct Case {
    std::size_t size;
    bool opened;
  };
  // 65519 is the largest size accepted. One byte more gives a null window and exactly one
  // question, edFileTooLarge, so a caller has to expect null from NewFileEditorWindow.
  for (Case c : {Case{65519, true}, Case{65520, false}}) {
    SCOPED_TRACE(c.size);
    // Asked is compared as a whole list below, so each size starts from a reset script.
    ScriptedDialogs::Reset();
    WriteText(Path("f.log"), std::string(c.size, 'x'));
    TEditWindow* w = NewFileEditorWindow(app, Path("f.log"));
    EXPECT_EQ(w != nullptr, c.opened);
    EXPECT_EQ(ScriptedDialogs::Asked,
              c.opened ? std::vector<int>{} : std::vector<int>{edFileTooLarge});
    if (w == nullptr) continue;
    EXPECT_EQ(w->GetBounds(), TRect(0, 0, 75, 20));
    EXPECT_EQ(w->Number, wnNoNumber);
    EXPECT_EQ(w->GetTitle(70), Path("f.log"));
    EXPECT_NE(dynamic_cast<TLogEditWindow*>(w), nullptr);
    EXPECT_EQ(w->Editor->Buffer.Length(), c.size);
    delete w;
  }
}

TEST_F(EditorWindowsTest, TheClipboardWindowIsHiddenAndHoldsWhatWasCopied) {
  ASSERT_NE(clipWindow, nullptr);
  EXPECT_EQ(clipWindow->GetBounds(), app.DeskTop->GetExtent());
  EXPECT_FALSE(clipWindow->GetState(sfVisible));
  // TEditor::Clipboard is one static pointer for all editors and points to the editor inside this
  // window. Copying therefore works while the window is hidden, and the text is there once it is
  // shown.
  EXPECT_EQ(TEditor::Clipboard, clipWindow->Editor);
  EXPECT_FALSE(TEditor::Clipboard->CanUndo);

  TEditWindow* w = NewEditorWindow(app);
  // Passing true leaves the inserted text selected, and the selection is what ClipCopy copies.
  w->Editor->InsertText("copied words", true);
  ASSERT_TRUE(w->Editor->ClipCopy());
  ShowClipboard(clipWindow);
  EXPECT_TRUE(clipWindow->GetState(sfVisible));
  EXPECT_EQ(app.DeskTop->Current, clipWindow);
  // Row takes a line of the screen while Origin counts within the desktop, so the 2 covers more
  // than the window's own frame line.
  EXPECT_NE(Row(clipWindow->Origin.y + 2).find("copied words"), std::string::npos)
      << Row(clipWindow->Origin.y + 2);

  // Closing only hides it; the editor window takes the focus again.
  Command(cmClose);
  EXPECT_TRUE(OnDesktop(clipWindow));
  EXPECT_FALSE(clipWindow->GetState(sfVisible));
  EXPECT_EQ(app.DeskTop->Current, w);
}

TEST_F(EditorWindowsTest, ANewClipboardAfterDisposingIsEmpty) {
  TEditWindow* w = NewEditorWindow(app);
  w->Editor->InsertText("lost", true);
  w->Editor->ClipCopy();
  // Disposing clears the caller's pointer as well as TEditor::Clipboard. Editors that outlive the
  // clipboard window then find null and refuse to copy, instead of reaching into a deleted editor.
  DisposeClipWindow(clipWindow);
  EXPECT_EQ(clipWindow, nullptr);
  EXPECT_EQ(TEditor::Clipboard, nullptr);
  EXPECT_FALSE(w->Editor->ClipCopy()) << "without a clipboard nothing is copied";
  ShowClipboard(clipWindow);  // nothing to show: no effect

  clipWindow = CreateClipWindow(app);
  ASSERT_NE(clipWindow, nullptr);
  EXPECT_EQ(TEditor::Clipboard, clipWindow->Editor);
  // The word "lost" went with the old window; nothing is carried over into the new clipboard.
  EXPECT_EQ(clipWindow->Editor->GetText(), "");
  EXPECT_EQ(app.DeskTop->Current, w) << "making the clipboard takes no focus";
}

TEST_F(EditorWindowsCommandTest, TheApplicationsEditorCommandsAreHandledAndCleared) {
  struct Case {
    std::uint16_t command;
    bool handled;
  };
  // A handled command is cleared to evNothing so that no other view acts on it again. cmSave and
  // cmClose belong to a single window, so their events must come back unchanged. The window that
  // cmNewFile opens here has no changes, so cmSaveAll finds nothing to ask about.
  for (Case c : {Case{cmNewFile, true}, Case{cmShowClipboard, true}, Case{cmSaveAll, true},
                 Case{cmSave, false}, Case{cmClose, false}}) {
    SCOPED_TRACE(c.command);
    TEvent e = MakeCommandEvent(evCommand, c.command);
    EXPECT_EQ(HandleEditorCommand(app, clipWindow, e), c.handled);
    EXPECT_EQ(e.what, c.handled ? evNothing : evCommand);
  }
  // The handler must look at the kind of event before the command: a key is neither handled nor
  // cleared.
  TEvent key = MakeKeyEvent('a');
  EXPECT_FALSE(HandleEditorCommand(app, clipWindow, key));
  EXPECT_EQ(key.what, evKeyDown);
}

TEST_F(EditorWindowsCommandTest, NewFileOpensAWindowAndShowClipboardShowsIt) {
  TEvent e = MakeCommandEvent(evCommand, cmNewFile);
  HandleEditorCommand(app, clipWindow, e);
  // The new window is found through the desktop's Current, because the command handler returns
  // only whether it handled the event.
  auto* w = dynamic_cast<TEditWindow*>(app.DeskTop->Current);
  ASSERT_NE(w, nullptr);
  EXPECT_NE(w, clipWindow);
  EXPECT_EQ(w->GetBounds(), TRect(0, 0, 60, 20));

  e = MakeCommandEvent(evCommand, cmShowClipboard);
  HandleEditorCommand(app, clipWindow, e);
  EXPECT_EQ(app.DeskTop->Current, clipWindow);
  EXPECT_TRUE(clipWindow->GetState(sfVisible));
}

TEST_F(EditorWindowsTest, SaveAllSavesEveryChangedWindowAndNoOther) {
  WriteText(Path("a.txt"), "a");
  WriteText(Path("b.txt"), "b");
  WriteText(Path("same.txt"), "same");
  TEditWindow* a = NewFileEditorWindow(app, Path("a.txt"));
  ASSERT_NE(NewFileEditorWindow(app, Path("same.txt")), nullptr);
  TEditWindow* b = NewFileEditorWindow(app, Path("b.txt"));
  TEditWindow* untitled = NewEditorWindow(app);
  // The text goes in at the start of the file, so "a" becomes "1a" and "b" becomes "2b".
  a->Editor->InsertText("1", false);
  b->Editor->InsertText("2", false);
  untitled->Editor->InsertText("3", false);
  // Changed on disk behind the editor's back: an unchanged window must not
  // write its old text over it.
  WriteText(Path("same.txt"), "changed elsewhere");
  // One answer is enough: a.txt and b.txt already have names, and only the untitled window has to
  // ask for one. The script answers cmOK and supplies SaveAsName as the file to write.
  ScriptedDialogs::Answers = {cmOK};
  ScriptedDialogs::SaveAsName = Path("new.txt");

  // The result counts the changed windows, here a, b and untitled. The window on same.txt is
  // neither counted nor written.
  EXPECT_EQ(SaveAllEditors(*app.DeskTop), 3);
  EXPECT_EQ(ScriptedDialogs::Asked, std::vector<int>{edSaveAs}) << "only the untitled one asks";
  EXPECT_EQ(ReadText(Path("a.txt")), "1a");
  EXPECT_EQ(ReadText(Path("b.txt")), "2b");
  EXPECT_EQ(ReadText(Path("new.txt")), "3");
  EXPECT_EQ(ReadText(Path("same.txt")), "changed elsewhere");
  for (TEditWindow* w : {a, b, untitled}) EXPECT_FALSE(w->Editor->Modified);
  EXPECT_EQ(SaveAllEditors(*app.DeskTop), 0) << "nothing is left to save";
}

TEST_F(EditorWindowsTest, SaveAllKeepsTheActiveLogProtected) {
  WriteText(Path("run.log"), "log");
  // StartLog opens no file. It sets Config.LogMode and Config.LogName, and that alone makes this
  // path the active log for the check the fixture put in TFileEditor::SaveCheck.
  StartLog(Path("run.log"));
  TEditWindow* w = NewFileEditorWindow(app, Path("run.log"));
  w->Editor->InsertText("x", false);
  // The key has to be queued first, since the box waits for its answer inside SaveAllEditors.
  input.PushKey(platform::kbEsc);  // Cancel on "is active Logfile and read only!"
  // The window counts although its save was cancelled: the result is 1 while the file keeps "log"
  // and the editor stays modified. A caller must not take the number as files written.
  EXPECT_EQ(SaveAllEditors(*app.DeskTop), 1);
  EXPECT_TRUE(input.Empty()) << "the window asked";
  EXPECT_EQ(ReadText(Path("run.log")), "log");
  EXPECT_TRUE(w->Editor->Modified);
}

}  // namespace
