// The editor window on a file from disk while that file is the active log:
// save turns into save as or nothing, closing a changed window asks, and
// without logging (or on another file) everything is as in any editor.
#include "editors/log_edit_window.h"

#include <gtest/gtest.h>

#include "tests/editors/editor_windows_fixture.h"
#include "tv/file_editor.h"

namespace {

namespace fs = std::filesystem;

// Each test starts from a log file with one known line, so a write that should not happen shows up
// as a changed file.
class LogEditWindowTest : public EditorWindowsTest {
 protected:
  LogEditWindowTest() { WriteText(LogPath(), "log line\r\n"); }

  std::string LogPath() const { return Path("session.log"); }
  // A window on the log with typed text, in front.
  TEditWindow* OpenChangedLog() {
    TEditWindow* w = NewFileEditorWindow(app, LogPath());
    EXPECT_NE(w, nullptr);
    // The text lands before the existing line, so a save that goes through gives "new log
    // line\r\n". It also sets Modified, without which closing would ask nothing.
    w->Editor->InsertText("new ", false);
    return w;
  }
};

TEST_F(LogEditWindowTest, SavingTheActiveLogProposesSaveAs) {
  StartLog(LogPath());
  TEditWindow* w = OpenChangedLog();
  // Esc answers the box as Cancel, and the returned text is what the screen showed while the box
  // was up.
  std::string shown = ScreenDuring(platform::kbEsc, [&] { Command(cmSave); });
  EXPECT_NE(shown.find(LogPath()), std::string::npos) << shown;
  EXPECT_NE(shown.find("is active Logfile and read only!"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Save under new filename?"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Cancel"), std::string::npos) << shown;
  EXPECT_TRUE(ScriptedDialogs::Asked.empty()) << "Cancel: no name is asked for";
  EXPECT_TRUE(w->Editor->Modified);
  EXPECT_EQ(ReadText(LogPath()), "log line\r\n");

  // The key is queued before the command because Command returns only after the box is answered.
  // The Empty check below proves that a box took the key.
  input.PushKey(platform::kbEnter);  // OK
  // These two lines script the editor's own save as dialog, which follows the log's box: the first
  // is its answer, the second the name it hands back.
  ScriptedDialogs::Answers = {cmOK};
  ScriptedDialogs::SaveAsName = Path("copy.txt");
  Command(cmSave);
  EXPECT_TRUE(input.Empty());
  EXPECT_EQ(ScriptedDialogs::Asked, std::vector<int>{edSaveAs});
  EXPECT_EQ(ReadText(Path("copy.txt")), "new log line\r\n");
  EXPECT_EQ(ReadText(LogPath()), "log line\r\n") << "the log itself is never written";
  // The window now belongs to the copy and no longer to the log.
  EXPECT_EQ(w->Editor->FileName, Path("copy.txt"));
  EXPECT_FALSE(w->Editor->Modified);
}

TEST_F(LogEditWindowTest, WithoutTheActiveLogSaveWritesTheFileWithoutAQuestion) {
  struct Case {
    const char* name;
    std::uint8_t logMode;
    std::string logName;
  };
  // Each case breaks one condition for being the active log: the name matches but the mode is 0,
  // or a mode is on but the name is another.
  const Case cases[] = {
      {"logging switched off", 0, LogPath()},
      {"another file is the log", 1, Path("other.log")},
      {"automatic log elsewhere", 2, Path("261222MO.LOG")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before saved into this file. Without a fresh start the next save would give "new
    // new log line\r\n".
    WriteText(LogPath(), "log line\r\n");
    Config.LogMode = c.logMode;
    Config.LogName.Assign(c.logName);
    TEditWindow* w = OpenChangedLog();
    Command(cmSave);  // a box here would leave the scripted loop waiting
    EXPECT_EQ(ReadText(LogPath()), "new log line\r\n");
    EXPECT_FALSE(w->Editor->Modified);
    EXPECT_TRUE(ScriptedDialogs::Asked.empty());
    // A saved window stays open, so it is removed before the next case opens the same file.
    delete w;
  }
}

TEST_F(LogEditWindowTest, AfterLoggingIsOffTheSameWindowSavesNormally) {
  StartLog(LogPath());
  TEditWindow* w = OpenChangedLog();
  input.PushKey(platform::kbEsc);
  Command(cmSave);
  EXPECT_TRUE(w->Editor->Modified);
  // Whether the file is the active log is decided at each save, not when the window opens: the
  // same window that was just refused now writes its file.
  Config.LogMode = 0;
  Command(cmSave);
  EXPECT_EQ(ReadText(LogPath()), "new log line\r\n");
}

TEST_F(LogEditWindowTest, ClosingAChangedActiveLogAsks) {
  struct Case {
    const char* name;
    std::uint16_t answerKey;
    bool closed;
    std::vector<int> editorAsked;
  };
  // Yes does not close the window even when the save as succeeds; No is the one answer that closes
  // it.
  const Case cases[] = {
      {"Yes: save as, the window stays", 'y', false, {edSaveAs}},
      {"No: closes, changes dropped, no second question", 'n', true, {}},
      {"Cancel: the window stays", platform::kbEsc, false, {}},
  };
  StartLog(LogPath());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs::Reset();
    // The answer is scripted for all three cases but used only after Yes. For No and Cancel, Asked
    // must stay empty, so a second question would be noticed.
    ScriptedDialogs::Answers = {cmOK};
    ScriptedDialogs::SaveAsName = Path("saved.txt");
    // A copy left by an earlier case would spoil the check below, which takes the file's existence
    // as proof of a save.
    fs::remove(Path("saved.txt"));
    TEditWindow* w = OpenChangedLog();
    std::string shown = ScreenDuring(c.answerKey, [&] { Command(cmClose); });
    EXPECT_NE(shown.find("is active Logfile and read only!"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Yes"), std::string::npos) << shown;
    EXPECT_EQ(OnDesktop(w), !c.closed);
    EXPECT_EQ(ScriptedDialogs::Asked, c.editorAsked);
    EXPECT_EQ(ReadText(LogPath()), "log line\r\n");
    EXPECT_EQ(fs::exists(Path("saved.txt")), !c.editorAsked.empty());
    // A window that closed is already gone; only one that stayed is deleted here.
    if (!c.closed) delete w;
  }
}

TEST_F(LogEditWindowTest, AnUnchangedActiveLogClosesWithoutAQuestion) {
  StartLog(LogPath());
  TEditWindow* w = NewFileEditorWindow(app, LogPath());
  ASSERT_NE(w, nullptr);
  Command(cmClose);
  EXPECT_FALSE(OnDesktop(w));
  EXPECT_TRUE(ScriptedDialogs::Asked.empty());
}

TEST_F(LogEditWindowTest, AChangedFileThatIsNotTheLogGetsTheEditorsOwnQuestion) {
  StartLog(Path("other.log"));
  TEditWindow* w = OpenChangedLog();
  // Since the log is another file, the box about the active log must not appear. The editor's own
  // question takes this No and drops the changes.
  ScriptedDialogs::Answers = {cmNo};
  Command(cmClose);
  EXPECT_FALSE(OnDesktop(w));
  EXPECT_EQ(ScriptedDialogs::Asked, std::vector<int>{edSaveModify});
}

TEST_F(LogEditWindowTest, AnotherNameOfTheLogFileIsTheLogToo) {
  // The log is started under the link while the question is put for its target, so a plain
  // comparison of names would not be enough. Missing and empty names are simply not the log.
  fs::create_symlink(LogPath(), Path("link.log"));
  StartLog(Path("link.log"));
  EXPECT_TRUE(IsActiveLog(LogPath()));
  EXPECT_TRUE(IsActiveLog(Path("link.log")));
  EXPECT_FALSE(IsActiveLog(Path("missing.log")));
  EXPECT_FALSE(IsActiveLog(""));
  Config.LogMode = 0;
  EXPECT_FALSE(IsActiveLog(LogPath()));
}

TEST_F(LogEditWindowTest, SaveAsOntoTheActiveLogAsksAgainOrSavesNothing) {
  struct Case {
    const char* name;
    std::uint16_t answerKey;  // to "is active Logfile and read only!"
    std::vector<int> asked;
  };
  // With OK the dialog first returns the log's name, the box appears, Enter accepts it and the
  // dialog is asked again. The single scripted answer is used up by then, so the second dialog
  // counts as cancelled and Asked holds edSaveAs twice.
  const Case cases[] = {
      {"OK: another name is asked for (and cancelled)", platform::kbEnter, {edSaveAs, edSaveAs}},
      {"Cancel: nothing is saved", platform::kbEsc, {edSaveAs}},
  };
  StartLog(LogPath());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDialogs::Reset();
    TEditWindow* w = NewEditorWindow(app);
    ASSERT_NE(w, nullptr);
    w->Editor->InsertText("fresh", false);
    ScriptedDialogs::Answers = {cmOK};
    ScriptedDialogs::SaveAsName = LogPath();
    std::string shown = ScreenDuring(c.answerKey, [&] { Command(cmSaveAs); });
    EXPECT_NE(shown.find("is active Logfile and read only!"), std::string::npos) << shown;
    EXPECT_EQ(ScriptedDialogs::Asked, c.asked);
    EXPECT_EQ(ReadText(LogPath()), "log line\r\n") << "the logged lines stay";
    EXPECT_TRUE(w->Editor->Modified);
    delete w;
  }
}

TEST_F(LogEditWindowTest, TheQuestionAtTheEndNeverWritesTheActiveLog) {
  StartLog(LogPath());
  TEditWindow* w = OpenChangedLog();
  // Yes to "save changes?", then the log's question is cancelled: the end
  // is refused and the log keeps its lines.
  ScriptedDialogs::Answers = {cmYes};
  // Starts as true so that the false expected below can only come from Valid.
  bool ended = true;
  std::string shown = ScreenDuring(platform::kbEsc, [&] { ended = w->Valid(cmQuit); });
  EXPECT_NE(shown.find("is active Logfile and read only!"), std::string::npos) << shown;
  EXPECT_FALSE(ended);
  EXPECT_EQ(ReadText(LogPath()), "log line\r\n");
  // Cancelling the log's box stops before any save as dialog, so the editor's question is the only
  // one recorded.
  EXPECT_EQ(ScriptedDialogs::Asked, std::vector<int>{edSaveModify});
}

}  // namespace
