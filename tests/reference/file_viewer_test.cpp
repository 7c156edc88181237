// The file viewer: the temporary copy's name and records, what the window
// shows, the re-stacking of viewer windows, the messages when there is
// nothing to show, the choice between editor and viewer, and finding text.
#include "reference/file_viewer.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <filesystem>
#include <string>
#include <vector>

#include "reference/file_view_window.h"
#include "reference/line_records.h"
#include "reference/show_file.h"
#include "reference/text_lines.h"
#include "tests/reference/reference_fixture.h"
#include "tv/edit_window.h"
#include "tv/editor.h"
#include "tv/editor_search.h"
#include "tv/event_queue.h"

namespace {

// The cases must stay in rising order of copy: the loop draws names from the shared counter until
// that copy is reached, and checks the last one drawn. From 2 to 99 it draws 97 names.
TEST(ViewerCounterTest, NamesRunFromOneToNinetyNineThenZero) {
  ViewerCounter = 0;
  struct Case {
    int copy;  // the n-th copy of a run, from 1
    const char* name;
  };
  const Case cases[] = {{1, "$TXTTMP$.$1"},
                        {2, "$TXTTMP$.$2"},
                        {99, "$TXTTMP$.$99"},
                        {100, "$TXTTMP$.$0"},
                        {101, "$TXTTMP$.$1"}};
  int made = 0;
  for (const Case& c : cases) {
    std::string name;
    while (made < c.copy) {
      name = NextViewerTempName();
      ++made;
    }
    EXPECT_EQ(name, c.name) << "copy " << c.copy;
  }
}

class FileViewerTest : public ReferenceTest {
 protected:
  // The records of the copy a viewer made, read back from its file.
  static std::string Records(const TFileViewer& viewer) { return ReadText(viewer.TempFile.Name()); }
  // Builds the expected record: a length byte, the text, then zeros up to the record size. "abc"
  // gives 3, the three letters and 252 zeros. The text may have at most 255 characters, as more
  // would neither fit the length byte nor leave the record its size.
  static std::string Record(const std::string& text) {
    std::string r(kLineRecordSize, '\0');
    r[0] = static_cast<char>(text.size());
    r.replace(1, text.size(), text);
    return r;
  }
  // The caller owns the viewer, as no window takes it in; deleting it also deletes its temporary
  // copy.
  TFileViewer* NewViewer(const std::string& file, std::uint8_t shift = 0) {
    return new TFileViewer(TRect(0, 0, 20, 5), nullptr, nullptr, file, shift);
  }
};

// CR LF and a bare LF both end a line, while a CR inside a line stays text. The 300 characters are
// cut to 255 without spilling into another record, and the last line counts although no newline
// ends it: five records in all.
TEST_F(FileViewerTest, EachLineBecomesOneRecordOf256Bytes) {
  std::string longLine(300, 'x');
  WriteText("in.txt", "abc\r\n\nmid\rdle\n" + longLine + "\r\nlast");
  std::unique_ptr<TFileViewer> viewer(NewViewer("in.txt"));
  ASSERT_TRUE(viewer->Ok);
  EXPECT_EQ(viewer->TempFile.Name(), "$TXTTMP$.$1");
  EXPECT_EQ(viewer->LineCount, 5);
  EXPECT_EQ(Records(*viewer), Record("abc") + Record("") + Record("mid\rdle") +
                                  Record(std::string(255, 'x')) + Record("last"));
  EXPECT_EQ(viewer->Limit.x, 255);
  EXPECT_EQ(viewer->Limit.y, 5);
}

// The shift is subtracted modulo 256: with 85h, 80h becomes FBh, C5h becomes 40h and FFh becomes
// 7Ah. 7Fh and 03h lie below the limit and stay.
TEST_F(FileViewerTest, AShiftChangesOnlyBytesAbove127) {
  WriteText("rel.dat", std::string("A\x7F\x80\xC5\xFF\x03", 6));
  std::unique_ptr<TFileViewer> plain(NewViewer("rel.dat"));
  EXPECT_EQ(Records(*plain), Record(std::string("A\x7F\x80\xC5\xFF\x03", 6)));
  std::unique_ptr<TFileViewer> shifted(NewViewer("rel.dat", 0x85));
  EXPECT_EQ(Records(*shifted), Record(std::string("A\x7F\xFB\x40\x7A\x03", 6)));
}

// An empty file, a missing one and a directory all end in the same status, and the viewer object
// still exists with Ok false.
TEST_F(FileViewerTest, NothingToShowLeavesNoCopy) {
  WriteText("empty.txt", "");
  for (const char* name : {"empty.txt", "missing.txt", "."}) {
    std::unique_ptr<TFileViewer> viewer(NewViewer(name));
    EXPECT_FALSE(viewer->Ok) << name;
    EXPECT_EQ(viewer->Status, TViewerStatus::NotFound) << name;
    EXPECT_FALSE(Exists("$TXTTMP$.$1")) << name;
    EXPECT_FALSE(Exists("$TXTTMP$.$2")) << name;
  }
}

TEST_F(FileViewerTest, TheCopyGoesWithItsViewerButNotANewerCopyOfTheSameName) {
  WriteText("a.txt", "one\n");
  auto* older = NewViewer("a.txt");
  EXPECT_TRUE(Exists("$TXTTMP$.$1"));
  ViewerCounter = 0;  // a hundred copies later the name comes round again
  auto* newer = NewViewer("a.txt");
  EXPECT_EQ(newer->TempFile.Name(), "$TXTTMP$.$1");
  // The older viewer has to go first: both hold the same name, so deleting by name alone would
  // take away the file the newer one is still reading.
  delete older;
  EXPECT_TRUE(Exists("$TXTTMP$.$1")) << "the newer viewer's copy stays";
  EXPECT_EQ(Records(*newer), Record("one"));
  delete newer;
  EXPECT_FALSE(Exists("$TXTTMP$.$1"));
}

TEST_F(FileViewerTest, ShowsRowsFromDeltaWithBlankRowsBelowTheEnd) {
  std::string wide = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  WriteText("short.txt", "first\n" + wide + "\n");
  ASSERT_TRUE(ShowFile("short.txt", "short.txt", 0));
  TFileViewWindow* w = Viewers().at(0);
  app.DeskTop->Redraw();
  // Row reads whole screen rows, so the viewer's own corner is converted to screen coordinates
  // before its cells are cut out.
  TPoint at = w->Viewer->MakeGlobal({0, 0});
  auto cells = [&](int row, int n) {
    return Row(at.y + row).substr(static_cast<std::size_t>(at.x), static_cast<std::size_t>(n));
  };
  EXPECT_EQ(cells(0, 8), "first   ");
  EXPECT_EQ(cells(1, 8), "01234567");
  EXPECT_EQ(cells(2, 8), "        ");
  w->Viewer->ScrollTo(1, 0);
  EXPECT_EQ(cells(1, 8), "12345678") << "one step right hides the first column";
  EXPECT_EQ(cells(0, 8), "irst    ");
}

TEST_F(FileViewerTest, ViewerWindowsRestackDiagonallyNewestInFront) {
  WriteText("a.txt", "a\n");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ShowFile("a.txt", "a.txt", 0));
    // Queued events are delivered before any origin is checked, after each window opened.
    DeliverPending();
  }
  std::vector<TFileViewWindow*> v = Viewers();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0]->Origin, (TPoint{3, 5})) << "the newest, in front";
  EXPECT_EQ(v[1]->Origin, (TPoint{2, 4}));
  EXPECT_EQ(v[2]->Origin, (TPoint{1, 3})) << "the oldest";
  EXPECT_EQ(v[0]->Viewer->TempFile.Name(), "$TXTTMP$.$3");

  // Closing the middle window leaves a gap at (2,4). The next ShowFile closes it: the former
  // newest moves from (3,5) to (2,4), and the new window takes (3,5).
  delete v[1];
  EXPECT_EQ(v[0]->Origin, (TPoint{3, 5})) << "closing moves nothing";
  ASSERT_TRUE(ShowFile("a.txt", "a.txt", 0));
  DeliverPending();
  v = Viewers();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0]->Origin, (TPoint{3, 5}));
  EXPECT_EQ(v[1]->Origin, (TPoint{2, 4}));
  EXPECT_EQ(v[2]->Origin, (TPoint{1, 3}));
}

// Each control character becomes one blank, so CR and 03h give two and the title keeps its 17
// characters. In the message box of the next test the same pair separates two lines instead.
TEST_F(FileViewerTest, TheWindowShowsControlCharactersOfItsTitleAsBlanks) {
  WriteText("a.txt", "a\n");
  ASSERT_TRUE(ShowFile("MMC-Info for\r\x03XYZ", "a.txt", 0));
  EXPECT_EQ(Viewers().at(0)->Title, "MMC-Info for  XYZ");
  EXPECT_EQ(Viewers().at(0)->Palette, wpGrayWindow);
}

TEST_F(FileViewerTest, NothingToShowGivesTheTitleAndNotFound) {
  WriteText("empty.txt", "");
  struct Case {
    const char* file;
    const char* title;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"missing.txt", "README.TXT", {"README.TXT", " not found"}},
      {"empty.txt", "MMC-Info for\r\x03XYZ", {"MMC-Info for", "XYZ", " not found"}},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected result, so the check also fails if ShowFile is never
    // reached.
    bool shown = true;
    Answering(kbEnter, [&] { shown = ShowFile(c.title, c.file, 0); });
    EXPECT_FALSE(shown);
    for (const char* line : c.lines)
      EXPECT_NE(Boxes.back().find(line), std::string::npos) << line << "\n" << Boxes.back();
    EXPECT_TRUE(Viewers().empty());
  }
  EXPECT_FALSE(Exists("$TXTTMP$.$2"));
}

TEST_F(FileViewerTest, ACopyThatCannotBeMadeIsReportedWithItsName) {
  WriteText("a.txt", "a\n");
  // A directory under the name of the first copy makes creating that file fail, even for root,
  // whom file permissions would not stop.
  std::filesystem::create_directory("$TXTTMP$.$1");
  bool shown = true;
  Answering(kbEnter, [&] { shown = ShowFile("a.txt", "a.txt", 0); });
  EXPECT_FALSE(shown);
  EXPECT_NE(Boxes.back().find("Error writing"), std::string::npos) << Boxes.back();
  EXPECT_NE(Boxes.back().find("$TXTTMP$.$1"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory("$TXTTMP$.$1")) << "what was there stays";
  EXPECT_TRUE(Viewers().empty());
}

TEST_F(FileViewerTest, ACopyIsGivenUpQuietlyWhenTheProgramIsEnding) {
  std::string lines;
  for (int i = 0; i < 10000; ++i) lines += "line " + std::to_string(i) + "\n";
  WriteText("night.log", lines);
  WriteText("short.log", "one\ntwo\n");
  int asked = 0;
  // The hook is static and shared by all viewers, so it is put back at the end; the checks between
  // are EXPECTs, which do not leave the test early.
  auto saved = TFileViewer::CopyGoesOn;
  // The first question is answered yes and the second no, so the work is broken off midway.
  TFileViewer::CopyGoesOn = [&asked] { return ++asked < 2; };
  bool shown = true;
  Answering(kbEnter, [&] { shown = ShowFile("night.log", "night.log", 0); });
  EXPECT_FALSE(shown);
  EXPECT_EQ(asked, 2) << "asked after every 256 lines";
  EXPECT_EQ(Boxes.back(), "") << "no message while the program ends";
  EXPECT_FALSE(Exists("$TXTTMP$.$1")) << "the partial copy is deleted";
  asked = 0;
  // Counts the questions and always answers yes, as the count is at least 1 by then.
  TFileViewer::CopyGoesOn = [&asked] { return ++asked > 0; };
  EXPECT_TRUE(ShowFile("short.log", "short.log", 0));
  EXPECT_EQ(asked, 1) << "only the count of its lines asks: a copy of fewer lines is not asked";
  TFileViewer::CopyGoesOn = saved;
}

TEST_F(FileViewerTest, ALongCopyAsksEvery256LinesAndStopsTheProcessWhenAsked) {
  std::string lines;
  for (int i = 0; i < 1000; ++i) lines += "line " + std::to_string(i) + "\n";
  WriteText("night.log", lines);
  int asked = 0;
  auto saved = TFileViewer::CopyGoesOn;
  // Counts the question, then passes it on to the original hook, because replacing that outright
  // would also replace what it does when a stop is pending.
  TFileViewer::CopyGoesOn = [&] {
    ++asked;
    return saved();
  };
  input.StopsPending = 1;  // SIGTSTP during the copy
  EXPECT_TRUE(ShowFile("night.log", "night.log", 0));
  EXPECT_EQ(asked, 4) << "once while the lines are counted, then at lines 256, 512, 768";
  EXPECT_EQ(input.StopsTaken, 1) << "the stop is carried out during the copy";
  EXPECT_TRUE(TEventQueue::TakeResize()) << "and the screen is drawn anew after it";
  TFileViewer::CopyGoesOn = saved;
}

// Each empty line still takes a full record: 4000 times 256 is 1 024 000 bytes. On a 10 MB disk
// the reserve is a tenth, 1 MB, so the copy plus 1 MB just suffices. On the 1 MB disk the free
// half is smaller than the copy itself. A tenth of 100000 MB would be 10000 MB, but the cap brings
// it down to 256.
TEST_F(FileViewerTest, ACopyThatWouldFillTheDiskIsRefused) {
  // 4000 empty lines: a file of 4000 bytes, a copy of 1 024 000.
  WriteText("empty.log", std::string(4000, '\n'));
  struct Case {
    std::uint64_t free, total;
    bool shown;
  };
  const std::uint64_t kMB = 1 << 20;
  const Case cases[] = {
      {1024000 + kMB, 10 * kMB, true},       // a tenth of the disk stays free
      {1024000 + kMB - 1, 10 * kMB, false},  // a byte less
      {kMB / 2, kMB, false},
      {1024000 + (256 * kMB), 100000 * kMB, true},  // the reserve is at most 256 MB
  };
  auto saved = TFileViewer::CopySpace;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free);
    // Feeds the case's figures in place of the real disk's, so the outcome does not depend on the
    // machine.
    TFileViewer::CopySpace = [&c] { return platform::DiskSpace{c.free, c.total}; };
    Boxes.clear();
    bool shown = !c.shown;
    Answering(kbEnter, [&] { shown = ShowFile("empty.log", "empty.log", 0); });
    EXPECT_EQ(shown, c.shown);
    if (!c.shown) {
      ASSERT_FALSE(Boxes.empty());
      EXPECT_NE(Boxes.back().find("Not enough disk space"), std::string::npos) << Boxes.back();
    }
  }
  TFileViewer::CopySpace = saved;
  // The second name belongs to the last case, which shows that the two refusals before it used up
  // no number of the counter.
  EXPECT_TRUE(Exists("$TXTTMP$.$2"));
  EXPECT_FALSE(Exists("$TXTTMP$.$3")) << "two copies made, none begun where it was refused";
}

// The two files sit on either side of the limit: 65519 bytes open in the editor at once, 65520
// bring up the question, where Esc declines and Enter takes the viewer.
TEST_F(FileViewerTest, OpenForEditChoosesTheEditorBelow65520Bytes) {
  WriteText("small.log", std::string(65519, 'a'));
  WriteText("large.log", std::string(65520, 'a'));
  OpenFileForEdit("small.log");
  EXPECT_NE(dynamic_cast<TEditWindow*>(app.DeskTop->Current), nullptr);
  EXPECT_TRUE(Viewers().empty());
  // Removes the editor window, so that the later check of Current can only find one opened for the
  // large file.
  delete app.DeskTop->Current;

  Answering(kbEsc, [&] { OpenFileForEdit("large.log"); });
  for (const char* line : {"large.log", "is too large for editing", "Use fileviewer?"})
    EXPECT_NE(Boxes.back().find(line), std::string::npos) << line << "\n" << Boxes.back();
  EXPECT_TRUE(Viewers().empty()) << "Cancel opens nothing";
  EXPECT_EQ(dynamic_cast<TEditWindow*>(app.DeskTop->Current), nullptr);

  Answering(kbEnter, [&] { OpenFileForEdit("large.log"); });
  ASSERT_EQ(Viewers().size(), 1u);
  EXPECT_EQ(Viewers()[0]->Title, "large.log");

  Answering(kbEnter, [&] { OpenFileForEdit("gone.log"); });
  EXPECT_NE(Boxes.back().find("Error reading"), std::string::npos);
  EXPECT_NE(Boxes.back().find("gone.log"), std::string::npos);
}

// The find dialog answers with FindText and FindOptions; every question is noted.
struct FindScript {
  // The script is static because the editor's dialog hook is called without any object to hold it.
  static inline std::string FindText;
  static inline std::uint16_t FindOptions = 0;
  static inline std::vector<int> Asked;
  static std::uint16_t Dialog(int dialog, ...) {
    Asked.push_back(dialog);
    // Only the find dialog is known here to pass a record, so the argument list is not touched for
    // other dialogs: reading an argument of the wrong type is undefined.
    if (dialog != edFind) return cmOK;
    va_list args;
    va_start(args, dialog);
    auto* rec = va_arg(args, TFindDialogRec*);
    va_end(args);
    rec->Find = FindText;
    rec->Options = FindOptions;
    return cmOK;
  }
};

class ViewerFindTest : public FileViewerTest {
 protected:
  ViewerFindTest() {
    FindScript::Asked.clear();
    TEditor::EditorDialog = FindScript::Dialog;
  }
  // These are static settings shared by editors and viewers; left as a test set them, they would
  // leak the search text, options or delay into the next test.
  ~ViewerFindTest() override {
    TEditor::EditorDialog = DefEditorDialog;
    TEditor::FindStr.clear();
    TEditor::EditorFlags = efPromptOnReplace;
    TFileViewer::WaitBoxDelay = 300;
  }
  TFileViewer* Open(const std::string& text) {
    WriteText("log.txt", text);
    EXPECT_TRUE(ShowFile("log.txt", "log.txt", 0));
    TFileViewWindow* w = Viewers().at(0);
    // The window must be the selected one for the keys sent through the application to reach its
    // viewer. The window owns the viewer returned.
    w->Select();
    return w->Viewer;
  }
  // The script is filled in before the keys, since the dialog is answered while the second key is
  // handled.
  void Find(const std::string& text, std::uint16_t options) {
    FindScript::FindText = text;
    FindScript::FindOptions = options;
    Key(platform::kbCtrlQ);
    Key('f');
  }
  // Hands the event straight to the application, past the input queue, so it is handled completely
  // on return.
  void Key(std::uint16_t code) {
    TEvent e = MakeKeyEvent(code);
    app.HandleEvent(e);
  }
};

// Lines and columns count from 0: "alarm " is six characters long, so RELAY begins at column 6.
TEST_F(ViewerFindTest, FindAndSearchAgainGoFromLineToLine) {
  std::string text;
  for (int i = 0; i < 40; ++i)
    text += (i == 3 || i == 30 ? "alarm RELAY " : "quiet ") + std::to_string(i) + "\n";
  TFileViewer* viewer = Open(text);
  struct Step {
    const char* name;
    bool again;
    const char* what;
    std::uint16_t options;
    std::int64_t line;
    int column;
  };
  const Step steps[] = {
      {"the first line holding the text", false, "relay", 0, 3, 6},
      {"search again goes on after it", true, nullptr, 0, 30, 6},
      {"case as the dialog says", false, "relay", efCaseSensitive, 30, 6},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    FindScript::Asked.clear();
    if (s.again)
      Key(platform::kbCtrlL);
    else
      Find(s.what, s.options);
    // The text holds RELAY in capitals only, so this search must fail. The step's line and column
    // are not compared.
    if (s.options & efCaseSensitive) {
      EXPECT_EQ(FindScript::Asked.back(), edSearchFailed);
      continue;
    }
    EXPECT_EQ(viewer->FoundLine, s.line);
    EXPECT_EQ(viewer->FoundColumn, s.column);
    EXPECT_EQ(viewer->Delta.y, std::min<int>(static_cast<int>(s.line), 40 - viewer->Size.y));
  }
  // Past the last holding line there is none.
  FindScript::Asked.clear();
  Find("RELAY", efCaseSensitive);
  EXPECT_EQ(viewer->FoundLine, 30) << "the line in view was the last one found";
  EXPECT_EQ(FindScript::Asked.back(), edSearchFailed);
}

TEST_F(ViewerFindTest, WholeWordsAndMatchesCutAtTheLineEnd) {
  TFileViewer* viewer = Open("ab\ncd\nxabc abc\n");
  Find("bc", efWholeWordsOnly);
  EXPECT_EQ(FindScript::Asked.back(), edSearchFailed)
      << "no match across a line end, nor inside a word";
  Find("abc", efWholeWordsOnly);
  EXPECT_EQ(viewer->FoundLine, 2);
  EXPECT_EQ(viewer->FoundColumn, 5);
}

TEST_F(ViewerFindTest, EscInTheWaitBoxStopsALongSearch) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\n";
  text += "needle\n";
  TFileViewer* viewer = Open(text);
  // With no delay the wait box comes up at once, however fast the machine searches.
  TFileViewer::WaitBoxDelay = 0;
  input.PushKey(platform::kbEsc);
  Find("needle", 0);
  EXPECT_EQ(viewer->FoundLine, -1) << "stopped before the end";
  EXPECT_NE(FindScript::Asked.back(), edSearchFailed) << "a stopped search is no failure";
  EXPECT_EQ(app.DeskTop->Current, Viewers().at(0)) << "the wait box is gone";
  Find("needle", 0);
  EXPECT_EQ(viewer->FoundLine, 20000) << "without Esc it runs to the end";
}

}  // namespace
