// The file editor and its window: the 65519-byte limit on loading, LF-only
// files, CR LF on saving, save as, the errors, the question before changes
// are thrown away, and the titles.
#include "tv/file_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_files.h"
#include "tests/tv/editor_fixture.h"
#include "tv/editor_dialogs.h"
#include "tv/program.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary directory of its own, next to the windows and scripted dialogs of
// EditorTest.
class FileEditorTest : public EditorTest {
 protected:
  std::string Path(const std::string& name) const { return temp.File(name); }
  // Compares addresses and never looks into the view, so it can be asked about a window that
  // closing has already deleted.
  bool OnDesktop(const TView* view) const {
    const auto& views = app.DeskTop->Subviews();
    return std::find(views.begin(), views.end(), view) != views.end();
  }
  // Runs action while a modal box waits and returns the screen then (all rows).
  std::string ScreenDuring(const std::function<void()>& action) {
    // Stays empty until a box waits, and is still empty on return if none came up, so a search for
    // a message in it fails. The first idle call fills it and queues the Enter; the check for a
    // filled string keeps later calls from queuing more.
    std::string shown;
    app.OnIdle = [&] {
      if (!shown.empty()) return;
      for (int y = 0; y < 25; ++y) shown += Row(y) + "\n";
      input.PushKey(platform::kbEnter);
    };
    action();
    // The function refers to the local string above and must not stay installed after the return.
    app.OnIdle = nullptr;
    return shown;
  }

  TTempDir temp{"korvelt-editor"};
  // A reference into temp, so it has to be declared after it: members are initialised in the order
  // of their declaration.
  const fs::path& dir = temp.Path();
};

// Tests both sides of the limit. 200000 is also tried because cut to 16 bits it would be 3392 and
// look small enough.
TEST_F(FileEditorTest, FilesUpTo65519BytesLoadAndLongerOnesAreRefused) {
  struct Case {
    std::size_t size;
    bool valid;
    std::vector<int> asked;
  };
  for (Case c : {Case{0, true, {}}, Case{65519, true, {}}, Case{65520, false, {edFileTooLarge}},
                 Case{200000, false, {edFileTooLarge}}}) {
    SCOPED_TRACE(c.size);
    ScriptedDialogs::Reset();
    std::string text(c.size, 'x');
    // Breaks the text into lines of 80 characters with a bare LF. GetText must later return the
    // same bytes, which shows that loading converts nothing.
    for (std::size_t i = 80; i < text.size(); i += 81) text[i] = '\n';
    WriteText(Path("f.txt"), text);
    TView* inserted =
        app.InsertWindow(new TEditWindow(TRect(0, 0, 75, 20), Path("f.txt"), wnNoNumber));
    EXPECT_EQ(inserted != nullptr, c.valid) << "an editor that failed to load is not inserted";
    EXPECT_EQ(ScriptedDialogs::Asked, c.asked);
    // A refused window leaves nothing to check or delete.
    if (inserted == nullptr) continue;
    auto* w = static_cast<TEditWindow*>(inserted);
    EXPECT_EQ(w->Editor->GetText(), text);
    EXPECT_FALSE(w->Editor->Modified);
    // Takes the window off again, so that the next case does not start with it on the desktop.
    delete w;
  }
}

// Uses the real message boxes, since their wording is what is tested. In each part the box comes
// up inside the action, and ScreenDuring reads it and closes it.
TEST_F(FileEditorTest, ErrorsShowTheirMessagesWithTheFileName) {
  TEditor::EditorDialog = StdEditorDialog;
  const std::string subdir = Path("sub");
  fs::create_directory(subdir);
  std::string shown = ScreenDuring([&] { delete OpenWindow(subdir); });
  EXPECT_NE(shown.find("Error reading file"), std::string::npos) << shown;

  WriteText(Path("big.txt"), std::string(65520, 'a'));
  shown = ScreenDuring([&] { delete OpenWindow(Path("big.txt")); });
  EXPECT_NE(shown.find("is too large for the"), std::string::npos) << shown;

  // Names a directory that does not exist, set directly so that Save asks for no name. Typing
  // afterwards marks the text as modified, which the failed save must not clear.
  editor->FileName = Path("missing/x.txt");
  Type("a");
  shown = ScreenDuring([&] { EXPECT_FALSE(editor->Save()); });
  EXPECT_NE(shown.find("Error creating file"), std::string::npos) << shown;
  EXPECT_TRUE(editor->Modified) << "a text that was not saved stays modified";

  // A read-only file is not rewritten, not even by the superuser.
  WriteText(Path("ro.txt"), "old");
  fs::permissions(Path("ro.txt"), fs::perms(0444));
  editor->FileName = Path("ro.txt");
  shown = ScreenDuring([&] { EXPECT_FALSE(editor->Save()); });
  EXPECT_NE(shown.find("Error creating file"), std::string::npos) << shown;
  EXPECT_EQ(ReadText(Path("ro.txt")), "old");

  // A write that fails (the disk full) keeps the old text.
  WriteText(Path("full.txt"), "old");
  editor->FileName = Path("full.txt");
  // 4096 bytes are more than the limit of 1024 set below, so the write starts but cannot finish.
  editor->SetText(std::string(4096, 'x'));
  {
    FileSizeLimit limit(1024);
    shown = ScreenDuring([&] { EXPECT_FALSE(editor->Save()); });
  }
  EXPECT_NE(shown.find("Error writing file"), std::string::npos) << shown;
  EXPECT_EQ(ReadText(Path("full.txt")), "old");
}

TEST_F(FileEditorTest, OnlyPlainFilesAreLoaded) {
  // A pipe without a writer would block the read for ever; a device has no end.
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
  fs::create_directory(Path("dir"));
  // Each name must give one read error and no window. The pipe and /dev/zero would hang the test
  // if they were read; /dev/null would look like an empty file.
  for (const std::string& name :
       {Path("pipe"), std::string("/dev/null"), std::string("/dev/zero"), Path("dir")}) {
    SCOPED_TRACE(name);
    ScriptedDialogs::Reset();
    TView* inserted = app.InsertWindow(new TEditWindow(TRect(0, 0, 75, 20), name, wnNoNumber));
    EXPECT_EQ(inserted, nullptr);
    EXPECT_EQ(ScriptedDialogs::Asked, std::vector<int>{edReadError});
  }
}

// Putting a new file in the place of the given name would turn the link into a plain file and
// leave real.txt with its old text. The save must follow the link first.
TEST_F(FileEditorTest, SavingThroughASymbolicLinkWritesTheFileItNames) {
  WriteText(Path("real.txt"), "old");
  fs::create_symlink(Path("real.txt"), Path("link.txt"));
  TEditWindow* w = OpenWindow(Path("link.txt"));
  EXPECT_EQ(w->Editor->GetText(), "old");
  // A freshly loaded text has its cursor at the start, so this goes in front of "old".
  Type("new ");
  ASSERT_TRUE(w->Editor->Save());
  EXPECT_TRUE(fs::is_symlink(Path("link.txt"))) << "the link stays a link";
  EXPECT_EQ(ReadText(Path("real.txt")), "new old");
  EXPECT_EQ(w->Editor->FileName, Path("link.txt")) << "the window keeps the name it was given";
}

// A missing file is no error, unlike one that cannot be read: the window is valid and has the name
// as its title, and the first save creates the file without asking for one.
TEST_F(FileEditorTest, ANameOfNoFileStartsAnEmptyTextThatSavingCreates) {
  TEditWindow* w = OpenWindow(Path("new.txt"));
  EXPECT_TRUE(w->Valid(cmValid));
  EXPECT_EQ(w->Editor->GetText(), "");
  EXPECT_EQ(w->GetTitle(70), Path("new.txt"));
  EXPECT_FALSE(fs::exists(Path("new.txt"))) << "nothing is written before a save";
  Type("hi");
  Key(platform::kbEnter);
  Command(cmSave);
  EXPECT_EQ(ReadText(Path("new.txt")), "hi\r\n");
  EXPECT_FALSE(w->Editor->Modified);
  EXPECT_TRUE(ScriptedDialogs::Asked.empty());
}

// Checks the conversion by itself and then through a real save. The cases write the same file one
// after another, so the empty last one also shows that nothing of an earlier text remains.
TEST_F(FileEditorTest, LineBreaksAreSavedAsCrLf) {
  struct Case {
    std::string text, disk;
  };
  const Case cases[] = {
      {"a\nb", "a\r\nb"},
      {"a\r\nb\n", "a\r\nb\r\n"},
      {"\n\n", "\r\n\r\n"},
      {"a\rb\r", "a\rb\r"},  // a lone CR is text and stays as it is
      {"", ""},
  };
  editor->FileName = Path("out.txt");
  for (const Case& c : cases) {
    editor->SetText(c.text);
    EXPECT_EQ(DiskText(c.text), c.disk);
    ASSERT_TRUE(editor->SaveFile());
    EXPECT_EQ(ReadText(Path("out.txt")), c.disk);
  }
}

// Loading keeps the bare LFs, and the editor takes them as line ends. Saving writes CR LF for
// every one, also for the lines that were not touched.
TEST_F(FileEditorTest, AnLfOnlyFileIsReadAsLinesAndSavedWithCrLf) {
  WriteText(Path("unix.txt"), "one\ntwo\nthree");
  TEditWindow* w = OpenWindow(Path("unix.txt"));
  TFileEditor* e = w->Editor;
  EXPECT_EQ(e->Buffer.LineCount(), 3);
  Key(platform::kbDown);
  Key(platform::kbEnd);
  // "two" takes 4 to 6, so End stops at the LF at 7 and the "!" goes in front of it.
  EXPECT_EQ(e->CurPtr, 7u) << "the end of \"two\"";
  Type("!");
  Command(cmSave);
  EXPECT_EQ(ReadText(Path("unix.txt")), "one\r\ntwo!\r\nthree");
}

// The new text is shorter than the old one, so any rest of the old file would show. Read and write
// for the owner alone are permissions that a newly made file would not normally get.
TEST_F(FileEditorTest, SavingReplacesTheFileAndKeepsItsPermissions) {
  const std::string path = Path("keep.txt");
  WriteText(path, "old text that is longer\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  TEditWindow* w = OpenWindow(path);
  w->Editor->SetText("new");
  // Set by hand, as the text came from SetText and not from typing.
  w->Editor->Modified = true;
  ASSERT_TRUE(w->Editor->Save());
  EXPECT_EQ(ReadText(path), "new");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // Counts the entries of the directory: keep.txt must be the single one.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST_F(FileEditorTest, SaveAsTakesTheNewNameAndRetitlesTheWindow) {
  WriteText(Path("a.txt"), "text");
  // Wide enough for the frame to show the whole path.
  auto* w = new TEditWindow(TRect(0, 0, 80, 12), Path("a.txt"), wnNoNumber);
  app.DeskTop->Insert(w);
  // Guards the check of the frame below: a longer path might not fit into the title, and the test
  // would fail for the wrong reason.
  ASSERT_LE(Path("b.txt").size(), 60u);
  // With this answer the scripted dialog leaves the name it was handed untouched.
  ScriptedDialogs::Answers = {cmCancel};
  Command(cmSaveAs);
  EXPECT_EQ(w->Editor->FileName, Path("a.txt")) << "cancelled: the name stays";

  ScriptedDialogs::Answers = {cmOK};
  // Copied into the editor's string when edSaveAs is answered with cmOK.
  ScriptedDialogs::SaveAsName = Path("b.txt");
  Command(cmSaveAs);
  EXPECT_EQ(w->Editor->FileName, Path("b.txt"));
  EXPECT_EQ(ReadText(Path("b.txt")), "text");
  // The window's origin counts from the desktop, which starts one row below the top of the screen,
  // so the window's top frame line is at Origin.y + 1.
  EXPECT_NE(Row(w->Origin.y + 1).find("b.txt"), std::string::npos)
      << "the frame shows the new title";
}

// Each case changes a file's text, closes the window and answers the real question with one key.
// No and Yes both close, and just Yes writes; Esc keeps window, text and file.
TEST_F(FileEditorTest, AModifiedWindowAsksBeforeItCloses) {
  TEditor::EditorDialog = StdEditorDialog;
  struct Case {
    const char* name;
    std::uint16_t answerKey;
    bool closed;
    std::string onDisk;
  };
  const Case cases[] = {
      {"No closes without saving", 'n', true, "old"},
      {"Esc keeps the window", platform::kbEsc, false, "old"},
      {"Yes saves and closes", 'y', true, "newold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(Path("m.txt"), "old");
    TEditWindow* w = OpenWindow(Path("m.txt"));
    Type("new");
    // Queued before the command, because the question runs its own loop inside Command. Were no
    // question asked, the key would still be in the queue below.
    input.PushKey(c.answerKey);
    Command(cmClose);
    EXPECT_TRUE(input.Empty()) << "the question was asked";
    EXPECT_EQ(OnDesktop(w), !c.closed);
    EXPECT_EQ(ReadText(Path("m.txt")), c.onDisk);
    if (!c.closed) {
      EXPECT_TRUE(w->Editor->Modified);
      // The window that Esc kept open would still be there, modified, in the next case.
      delete w;
    }
  }

  WriteText(Path("q.txt"), "");
  OpenWindow(Path("q.txt"));
  Type("x");
  std::string shown = ScreenDuring([&] { Command(cmClose); });
  EXPECT_NE(shown.find("has been modified. Save?"), std::string::npos) << shown;
}

// Moving the cursor is no change, so closing finds nothing to ask about.
TEST_F(FileEditorTest, AnUnmodifiedWindowClosesWithoutAQuestion) {
  WriteText(Path("u.txt"), "text");
  TEditWindow* w = OpenWindow(Path("u.txt"));
  Key(platform::kbDown);
  Command(cmClose);
  EXPECT_FALSE(OnDesktop(w));
  EXPECT_TRUE(ScriptedDialogs::Asked.empty());
}

// Closing leads through two boxes in turn, the question and then the name. The keys for both are
// queued beforehand, and the window closes once the file is written.
TEST_F(FileEditorTest, AnUntitledTextAsksForANameWhenItIsSavedOnClosing) {
  TEditor::EditorDialog = StdEditorDialog;
  Type("draft");
  input.PushKey('y');  // "Save untitled file?"
  const std::string name = Path("draft.txt");
  PushKeys(name);  // the name box
  input.PushKey(platform::kbEnter);
  Command(cmClose);
  EXPECT_TRUE(input.Empty());
  EXPECT_FALSE(OnDesktop(window));
  EXPECT_EQ(ReadText(name), "draft");
}

// Valid(cmQuit) asks the front window first. Two answers of No let the program end; a single
// Cancel stops it.
TEST_F(FileEditorTest, TheProgramEndAsksEveryModifiedEditorUntilOneRefuses) {
  Type("a");
  OpenWindow(Path("second.txt"));
  Type("b");
  // The second window is in front and has a file name, so it gets edSaveModify; the untitled one
  // behind it gets edSaveUntitled.
  ScriptedDialogs::Answers = {cmNo, cmNo};
  EXPECT_TRUE(app.Valid(cmQuit));
  EXPECT_EQ(ScriptedDialogs::Asked, (std::vector<int>{edSaveModify, edSaveUntitled}))
      << "front to back; the hidden clipboard is never asked";

  Type("c");
  ScriptedDialogs::Reset();
  ScriptedDialogs::Answers = {cmCancel};
  EXPECT_FALSE(app.Valid(cmQuit));
  EXPECT_EQ(ScriptedDialogs::Asked, std::vector<int>{edSaveModify});
  // The text is still modified and no scripted answer is left. A question here would get cmCancel
  // and make Valid fail.
  EXPECT_TRUE(app.Valid(cmReleasedFocus)) << "moving the focus asks nothing";
}

TEST_F(FileEditorTest, TitlesAndTheClipboardWindow) {
  EXPECT_EQ(window->GetTitle(70), "Untitled");
  EXPECT_EQ(clipWindow->GetTitle(70), "Clipboard");
  // The fixture hides the clipboard window, and a close command goes to the selected window, so it
  // has to be shown and selected first.
  clipWindow->Show();
  clipWindow->Select();
  Command(cmClose);
  EXPECT_TRUE(OnDesktop(clipWindow)) << "closing the clipboard only hides it";
  EXPECT_FALSE(clipWindow->GetState(sfVisible));

  // Copied text shows in the clipboard window.
  editor->SetText("shown text");
  editor->SetSelect(0, 10, false);
  // Hiding the clipboard gave the focus back to the editor window, so this key reaches the editor
  // and copies its selection.
  Key(platform::kbCtrlIns);
  clipWindow->Show();
  clipWindow->Select();
  // One row for the desktop's start below the top of the screen and one for the window's frame
  // lead to the first row of the text.
  EXPECT_NE(Row(clipWindow->Origin.y + 2).find("shown text"), std::string::npos);

  // A clipboard saved under a name keeps no name.
  ScriptedDialogs::Answers = {cmOK};
  ScriptedDialogs::SaveAsName = Path("clip.txt");
  // The clipboard window is the selected one, so its text is written. Keeping the file's name
  // would give the window a new title and make it look like an ordinary file.
  Command(cmSaveAs);
  EXPECT_EQ(ReadText(Path("clip.txt")), "shown text");
  EXPECT_EQ(clipWindow->GetTitle(70), "Clipboard");
  EXPECT_TRUE(clipWindow->Editor->FileName.empty());
}

}  // namespace
