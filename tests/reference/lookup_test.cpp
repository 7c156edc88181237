// The look-ups on the generated sample data: the MMC layouts as text, the
// searches by ID and by name, the relation and FMM/SSM results, and the
// commands with their dialogs, messages and viewer windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "reference/fmm_ssm_lookup.h"
#include "reference/format_id_line.h"
#include "reference/lookup_memory.h"
#include "reference/mmc_layout.h"
#include "reference/mmc_lookup.h"
#include "reference/relation_code.h"
#include "reference/relation_lookup.h"
#include "reference/text_lines.h"
#include "tests/reference/reference_fixture.h"
#include "tools/zentrix_data/sample_data.h"

namespace {

// The two rules of the heading, in bytes of the PC character set.
const std::string kDouble(80, '\xCD'), kSingle(80, '\xC4');

std::vector<std::string> Header(int ref, const std::string& mnemonic, const std::string& routing) {
  return {"Command Reference Number: " + std::to_string(ref),
          "Command Mnemonic        : " + mnemonic,
          "Routing number          : " + routing,
          kDouble,
          "Parameter   Argnbr. Argument Values",
          kSingle};
}

// Lets the expected layouts be written as heading plus parameter lines. Argument-dependent lookup
// searches only std for these types, so the operator is found only from within this namespace.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class LookupTest : public ReferenceTest {
 protected:
  LookupTest() {
    // Program state is global, so it is cleared before the data directory is set and again when
    // the test ends.
    ResetProgramState();
    std::string error;
    EXPECT_TRUE(WriteSampleData("zentrix", TSampleOptions{}, error)) << error;
    Config.ZentrixDataDir.Assign("zentrix");
  }
  ~LookupTest() override {
    // A test may have replaced the memory check. The member that saved it is initialised before
    // the constructor's body runs, so it holds the value from before the test.
    LookupMemoryLow = saved_;
    ResetProgramState();
  }
  // Looks the command up as a user would, by its number as text. A missing one fails the test but
  // gives an empty record, so the caller can go on.
  TMmcIndexRec Command(int ref) {
    TMmcIndexFile index(kMmc + "MMC.IDX");
    std::optional<TMmcIndexRec> rec = FindMmcById(index, std::to_string(ref));
    EXPECT_TRUE(rec.has_value()) << ref;
    return rec.value_or(TMmcIndexRec{});
  }
  std::vector<std::string> Layout(int ref) {
    std::vector<std::string> lines;
    EXPECT_TRUE(MmcLayoutLines(Command(ref), kMmc + "MMC.DAT", lines));
    return lines;
  }
  // The text of each viewer window, front to back, as its copy holds it.
  std::vector<std::vector<std::string>> ViewerTexts() {
    std::vector<std::vector<std::string>> texts;
    for (TFileViewWindow* w : Viewers()) {
      std::vector<std::string> lines;
      TFileViewer& v = *w->Viewer;
      std::vector<unsigned char> rec(kLineRecordSize);
      for (std::int64_t i = 0; i < v.LineCount; ++i) {
        // Reads one record at a time and undoes its form: byte 0 is the length, the text starts at
        // byte 1, and what follows the text is ignored.
        v.TempFile.Read(i, 1, rec.data());
        lines.emplace_back(reinterpret_cast<const char*>(rec.data() + 1), rec[0]);
      }
      texts.push_back(lines);
    }
    return texts;
  }
  // Each path ends in a slash because file names are appended directly.
  const std::string kMmc = "zentrix/MMC/", kRel = "zentrix/REL/", kIds = "zentrix/IDS/";

 private:
  bool (*saved_)() = LookupMemoryLow;
};

TEST_F(LookupTest, LayoutWithThreeValuesAndAnArgumentKeptOverABlankFourthPosition) {
  std::vector<std::string> expected =
      Header(100, "DISPLAY-SUBSCR", "0000100042") +
      std::vector<std::string>{
          "01 DN        001    001 ACTIVE       002 BLOCKED      003 FREE      ",
          "02 CATEGORY  012    010 ORDINARY  ",
      };
  EXPECT_EQ(Layout(kThreeValuesRef), expected);
}

TEST_F(LookupTest, LayoutWithFourValuesAndAParameterWithoutArgument) {
  std::vector<std::string> expected =
      Header(101, "CREATE-SUBSCR", "0000100043") +
      std::vector<std::string>{
          "01 LINE-EQ   003    001 ANALOG       002 ISDN-BA      003 ISDN-PA   ",
          "                    004 V5        ",
          "02 SERVICES      ",
      };
  EXPECT_EQ(Layout(kFourValuesRef), expected);
}

TEST_F(LookupTest, AParameterWithMoreThan100ValuesShows100TheLastOneReadLast) {
  std::vector<std::string> lines = Layout(kManyValuesRef);
  ASSERT_EQ(lines.size(), 6u + 34u);
  EXPECT_EQ(lines[6], "05 CLASS     007    001 CLASS-1      002 CLASS-2      003 CLASS-3   ");
  EXPECT_EQ(lines[7], "                    004 CLASS-4      005 CLASS-5      006 CLASS-6   ");
  EXPECT_EQ(lines[38], "                    097 CLASS-97     098 CLASS-98     099 CLASS-99  ");
  EXPECT_EQ(lines.back(), "                    120 CLASS-120 ")
      << "the hundredth slot holds the last value read";
}

TEST_F(LookupTest, ACommandRunningToTheEndOfTheDataFileIsShownComplete) {
  TMmcIndexFile index(kMmc + "MMC.IDX");
  TStringCollection matches(3000, 0, false);
  ASSERT_TRUE(CollectMmcMatches(index, kLastMnemonic, matches));
  ASSERT_EQ(matches.Count(), 1);
  std::vector<std::string> expected =
      Header(999, kLastMnemonic, "0000100999") +
      std::vector<std::string>{"01 LAST      001    001 FINAL     "};
  EXPECT_EQ(Layout(999), expected);
}

TEST_F(LookupTest, FlushParameterLineAlignsValuesInColumnsOf17) {
  std::vector<std::string> out;
  // With an empty name the values collected so far belong to no parameter and are dropped.
  FlushParameterLine("", "001", {"001 A"}, out);
  EXPECT_TRUE(out.empty()) << "nothing before the first parameter";
  FlushParameterLine("01 NAME    ", "   ", {}, out);
  // The name part has 11 characters; two blanks, three for the argument and one more blank make
  // 17. Each value then adds three blanks and 14 characters, another 17.
  EXPECT_EQ(out, std::vector<std::string>{"01 NAME          "});
}

TEST_F(LookupTest, SearchByIdRules) {
  struct Case {
    const char* id;
    int found;  // -1: none
  };
  const Case cases[] = {
      {"100", 100}, {"00100", 100}, {"999", 999},  {"1000", 1000},
      {"7", -1},    {"70000", -1},  {"65636", -1},
  };
  TMmcIndexFile index(kMmc + "MMC.IDX");
  for (const Case& c : cases) {
    std::optional<TMmcIndexRec> rec = FindMmcById(index, c.id);
    EXPECT_EQ(rec ? rec->RefNumber : -1, c.found) << c.id;
  }
}

TEST_F(LookupTest, SearchByNameRules) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;  // all of them, or the first few when more is true
    int count;
  };
  const Case cases[] = {
      {"DISPLAY-SUBSCR", {"DISPLAY-SUBSCR            00100", "DISPLAY-SUBSCR            00103"}, 2},
      {"CREATE-SUBSCR", {"CREATE-SUBSCR             00101"}, 1},
      {"SUBSCR",
       {"CREATE-SUBSCR             00101", "DISPLAY-SUBSCR            00100",
        "DISPLAY-SUBSCR            00103"},
       3},
      {"display", {}, 0},
      {"NO-SUCH", {}, 0},
  };
  TMmcIndexFile index(kMmc + "MMC.IDX");
  for (const Case& c : cases) {
    TStringCollection matches(3000, 0, false);
    EXPECT_TRUE(CollectMmcMatches(index, c.name, matches));
    ASSERT_EQ(matches.Count(), c.count) << c.name;
    for (std::size_t i = 0; i < c.entries.size(); ++i)
      EXPECT_EQ(matches.At(static_cast<int>(i)), c.entries[i]);
  }
  TStringCollection all(3000, 0, false);
  CollectMmcMatches(index, "-", all);
  for (int i = 1; i < all.Count(); ++i)
    EXPECT_LT(all.At(i - 1), all.At(i)) << "ascending byte order";
}

TEST_F(LookupTest, ANameSearchStopsAtTheLimitOrWhenMemoryIsShort) {
  TMmcIndexFile index(kMmc + "MMC.IDX");
  TStringCollection matches(3000, 0, false);
  // Memory is reported short from the first check on, so nothing is collected, and the false
  // result tells the caller that the list is incomplete.
  LookupMemoryLow = [] { return true; };
  EXPECT_FALSE(CollectMmcMatches(index, "-", matches));
  EXPECT_EQ(matches.Count(), 0);
  Answering(kbEnter, [&] { MmcSearch({"DISPLAY", ""}, kMmc); });
  // One call brings up two boxes, the warning and then the message for an empty list.
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_NE(Boxes[0].find("Not enough memory availible"), std::string::npos) << Boxes[0];
  EXPECT_NE(Boxes[0].find("to show all matches"), std::string::npos);
  EXPECT_NE(Boxes[1].find("MMC-Command"), std::string::npos) << "then what was collected: nothing";
}

TEST_F(LookupTest, MmcMessagesWhenNothingMatches) {
  struct Case {
    TLookupInput input;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {{"", "00007"}, {"MMC-ID 00007 not found"}},
      {{"NO-SUCH", ""}, {"MMC-Command", "NO-SUCH", "not found"}},
  };
  for (const Case& c : cases) {
    Boxes.clear();
    Answering(kbEnter, [&] { EXPECT_EQ(MmcSearch(c.input, kMmc), TLookupResult::Done); });
    for (const char* line : c.lines)
      EXPECT_NE(Boxes.at(0).find(line), std::string::npos) << line << "\n" << Boxes[0];
  }
  EXPECT_EQ(MmcSearch({"X", ""}, "zentrix/NONE/"), TLookupResult::NoData);
  EXPECT_EQ(MmcSearch({"", ""}, "zentrix/NONE/"), TLookupResult::Done)
      << "nothing typed: nothing to do";
}

TEST_F(LookupTest, IdAndNameBothOpenTheirLayoutsIdFirstAndDeleteTheResultFile) {
  EXPECT_EQ(MmcSearch({"CREATE-SUBSCR", "100"}, kMmc), TLookupResult::Done);
  std::vector<TFileViewWindow*> v = Viewers();
  ASSERT_EQ(v.size(), 2u);
  // The list runs from front to back, so the window opened first is the last entry.
  EXPECT_EQ(v[1]->Title, "MMC-Info for  DISPLAY-SUBSCR") << "the ID's layout first";
  EXPECT_EQ(v[0]->Title, "MMC-Info for  CREATE-SUBSCR") << "a single match is taken at once";
  EXPECT_EQ(ViewerTexts()[0], Layout(kFourValuesRef));
  // Each viewer shows its own copy, so the result file can go while the windows are still open.
  EXPECT_FALSE(Exists(kLookupResultFile));
}

TEST_F(LookupTest, TheMatchListOffersSeveralCommands) {
  std::string shown;
  app.OnIdle = [&] {
    // The idle hook runs again and again while the dialog waits. The saved screen also marks that
    // the keys have been sent, so they go in only once.
    if (!shown.empty()) return;
    shown = Screen();
    // One step down from the first entry leads to command 103.
    input.PushKey(platform::kbDown);
    input.PushKey(platform::kbEnter);
  };
  MmcSearch({"DISPLAY-SUBSCR", ""}, kMmc);
  // The hook refers to local variables and must not outlive them.
  app.OnIdle = nullptr;
  EXPECT_NE(shown.find("2 MMC-Commands with DISPLAY-SUBSCR"), std::string::npos) << shown;
  EXPECT_NE(shown.find("DISPLAY-SUBSCR            00100"), std::string::npos);
  ASSERT_EQ(Viewers().size(), 1u);
  EXPECT_EQ(ViewerTexts()[0][0], "Command Reference Number: 103") << "the second entry was chosen";
}

TEST_F(LookupTest, RelationSearchRules) {
  TTextLines rid(kRel + "RID.CFG");
  ASSERT_TRUE(rid.IsOpen());
  EXPECT_EQ(FindRelationById(rid, "10041").value_or("-"), "BERLIN01")
      << "the first line holding it wins";
  EXPECT_EQ(FindRelationById(rid, "30555").value_or("-"), "MUNICH01");
  EXPECT_FALSE(FindRelationById(rid, "00041").has_value());

  TStringCollection matches(2000, 0, false);
  EXPECT_TRUE(CollectRelationMatches(rid, "BERLIN", matches));
  ASSERT_EQ(matches.Count(), 2);
  EXPECT_EQ(matches.At(0), "R_BERLIN01 Berlin Mitte trunk     10041|TUP|2 Mbit")
      << "the first | is a blank";

  EXPECT_EQ(RelationDataFile(kRel, "../../x").has_value(), false);
  EXPECT_EQ(RelationDataFile(kRel, "BERLIN01").value_or(""), kRel + "BERLIN01.dat");
}

TEST_F(LookupTest, RelationLookupsOpenTheDecodedDataFile) {
  EXPECT_EQ(RelationSearch({"", "10041"}, kRel), TLookupResult::Done);
  ASSERT_EQ(Viewers().size(), 1u);
  EXPECT_EQ(Viewers()[0]->Title, "Relation Information for  R_BERLIN01   10041");
  EXPECT_EQ(ViewerTexts()[0].at(0), "Relation R_BERLIN01   ID 10041");

  // A whole name that no line holds is offered as its own entry and opened.
  RelationSearch({"R_MUNICH01", ""}, kRel);
  EXPECT_EQ(Viewers()[0]->Title.substr(0, 37), "Relation Information for  R_MUNICH01 ");
  EXPECT_EQ(ViewerTexts()[0].at(2), "Description   : M\x81nchen Ost          ")
      << "bytes above 127 decoded";

  Answering(kbEnter, [&] { RelationSearch({"", "41"}, kRel); });
  EXPECT_NE(Boxes.back().find("Relation-ID 00041 not found"), std::string::npos) << Boxes.back();
  Answering(kbEnter, [&] { RelationSearch({"NOWHERE", ""}, kRel); });
  EXPECT_NE(Boxes.back().find(" not found"), std::string::npos) << "the viewer's message\n"
                                                                << Boxes.back();
  EXPECT_EQ(RelationSearch({"X", ""}, "zentrix/NONE/"), TLookupResult::NoData);
}

TEST(RelationCodeTest, EncodingRoundTripsAndOnlyHighBytesChange) {
  std::string plain = "R_BERLIN01 M\x81nchen |10041|";
  std::optional<std::string> coded = EncodeRelationText(plain);
  ASSERT_TRUE(coded.has_value());
  // Makes sure that something was changed at all; otherwise the round trip would also succeed with
  // two functions that do nothing.
  EXPECT_NE(*coded, plain);
  std::string back = *coded;
  DecodeRelationText(back);
  EXPECT_EQ(back, plain);
  std::string low = "\x01\x20\x25";
  DecodeRelationText(low);
  // Bytes below 128 pass through decoding untouched.
  EXPECT_EQ(low, "\x01\x20\x25");
  EXPECT_FALSE(EncodeRelationText("\xC4").has_value()) << "no stored form above 0A5h";
}

TEST(FormatIdLineTest, Columns) {
  struct Case {
    const char* line;
    const char* result;
  };
  const Case cases[] = {
      {"12345LINK FAILURE$A1B2C3 rest", " 12345  LINK FAILURE            A1B2C3xx"},
      {"12345$ABCDEF", " 12345                          ABCDEFxx"},
      {"12345NO CODE HERE", " 12345                          12345Nxx"},
      {"123", " 123                            123xx"},
      {"", "                                xx"},
      {"12345A VERY LONG MESSAGE TEXT OF MANY WORDS$XYZ",
       " 12345  A VERY LONG MESSAGE TEXT OF MANY WORDSXYZxx"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatIdLine(c.line), c.result) << c.line;
}

TEST_F(LookupTest, FmmSsmColumnsByIdAndByName) {
  TTextLines fmm(kIds + "FMM.IDX"), ssm(kIds + "SSM.IDX");
  EXPECT_EQ(FmmSsmById(fmm, ssm, "10034"),
            (std::vector<std::string>{"FFM 10034  POWER ALARM ON UNIT 2   F00014xx",
                                      "SSM 10034  SSM LOSS OF SIGNAL      S00014xx"}))
      << "FMM.IDX first";
  EXPECT_EQ(FmmSsmByName(fmm, ssm, "UNIT 17$"),
            (std::vector<std::string>{"FFM  10289  BOARD REMOVED ON UNIT 17F00119xx"}));
  EXPECT_EQ(FmmSsmByName(fmm, ssm, "F00119"), FmmSsmByName(fmm, ssm, "UNIT 17$"))
      << "the code is part of the line";
  EXPECT_EQ(FmmSsmByName(fmm, ssm, "99999"),
            (std::vector<std::string>{"FFM  99999" + std::string(26, ' ') + "99999Lxx"}))
      << "without a $ there is no text, and the first six characters stand for the code";
  EXPECT_TRUE(FmmSsmById(fmm, ssm, "10035").empty());
}

TEST_F(LookupTest, FmmSsmLookupShowsBothResultsAndNotFound) {
  EXPECT_EQ(FmmSsmSearch({"CLOCK SLIP ON UNIT 1", "10000"}, kIds), TLookupResult::Done);
  std::vector<TFileViewWindow*> v = Viewers();
  // Name and ID were both given, so each opened a window, the ID's first and therefore behind.
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1]->Title, "FMM/SMM-Info for ID 10000");
  EXPECT_EQ(v[0]->Title, "FMM/SMM-Info for CLOCK SLIP ON UNIT 1");
  // The ID occurs in both index files, and each gives one line.
  EXPECT_EQ(ViewerTexts()[1].size(), 2u);
  EXPECT_FALSE(Exists(kLookupResultFile));
  Answering(kbEnter, [&] { FmmSsmSearch({"", "5"}, kIds); });
  EXPECT_NE(Boxes.back().find("FMM/SMM-Info for ID 00005"), std::string::npos) << Boxes.back();
  EXPECT_NE(Boxes.back().find(" not found"), std::string::npos);
  EXPECT_EQ(FmmSsmSearch({"X", ""}, "zentrix/NONE/"), TLookupResult::NoData);
}

}  // namespace

namespace {

class LookupDialogTest : public LookupTest {
 protected:
  // Types text into the dialog at its first idle pass, then the keys.
  void Script(const std::string& text, std::vector<std::uint16_t> keys) {
    // The hook is called after Script has returned, so it keeps its own copies of text and keys.
    // It is mutable because it notes in done that it has run; later idle passes must not type
    // again.
    app.OnIdle = [this, text, keys, done = false]() mutable {
      if (done) return;
      // Taken before the typing, so it shows the dialog as it opened.
      Shown = Screen();
      // The cast keeps characters above 127 from becoming negative key codes.
      for (char c : text) input.PushKey(static_cast<std::uint8_t>(c));
      for (std::uint16_t k : keys) input.PushKey(k);
      done = true;
    };
  }
  std::string Shown;
};

TEST_F(LookupDialogTest, TheDialogTakesTheNameInCapitalsAndKeepsItForNextTime) {
  // The stored input is what the dialog starts with. The typed name replaces OLD and is not added
  // to it, while the old ID must not take part in the search.
  MmcInput = {"OLD", "123"};
  Script("create-subscr", {platform::kbEnter});
  EXPECT_EQ(RunMmcLookup(), TLookupResult::Done);
  app.OnIdle = nullptr;
  EXPECT_NE(Shown.find("MMC-Info"), std::string::npos);
  EXPECT_NE(Shown.find("Name:"), std::string::npos);
  EXPECT_EQ(MmcInput.Name, "CREATE-SUBSCR");
  EXPECT_EQ(MmcInput.Id, "") << "the ID is emptied each time";
  ASSERT_EQ(Viewers().size(), 1u);
  EXPECT_EQ(Viewers()[0]->Title, "MMC-Info for  CREATE-SUBSCR");
}

TEST_F(LookupDialogTest, TheIdFieldTakesDigitsOnlyAndCancelEndsQuietly) {
  // Tab leads from the name to the ID field. The x is refused there, so 101 remains, the number of
  // CREATE-SUBSCR.
  Script("", {platform::kbTab, 'x', '1', '0', '1', platform::kbEnter});
  // The input is kept between calls, and a name left over from before would open a second window.
  MmcInput = {};
  EXPECT_EQ(RunMmcLookup(), TLookupResult::Done);
  ASSERT_EQ(Viewers().size(), 1u);
  EXPECT_EQ(Viewers()[0]->Title, "MMC-Info for  CREATE-SUBSCR");
  // Clears the window of the first search, so that the last check speaks for the cancelled dialog
  // alone.
  CloseViewers();
  Script("", {platform::kbEsc});
  EXPECT_EQ(RunRelationLookup(), TLookupResult::Done);
  EXPECT_TRUE(Viewers().empty());
}

TEST_F(LookupDialogTest, MissingDataIsReportedToTheCaller) {
  Config.ZentrixDataDir.Assign("nowhere");
  for (auto run : {RunMmcLookup, RunRelationLookup, RunFmmSsmLookup}) {
    // A script types only once, so each of the three dialogs needs a new one.
    Script("x", {platform::kbEnter});
    EXPECT_EQ(run(), TLookupResult::NoData);
  }
}

TEST_F(LookupDialogTest, ADoubleClickInTheMatchListIsOk) {
  TStringCollection matches(10, 0, false);
  matches.Insert("FIRST");
  matches.Insert("SECOND");
  std::optional<std::string> choice;
  bool clicked = false;
  app.OnIdle = [&] {
    if (clicked) return;
    clicked = true;
    TPoint p = app.DeskTop->Current->MakeGlobal({4, 4});  // the second entry of the list
    // Two presses and releases at the same spot, queued together, make the double click.
    for (int i = 0; i < 2; ++i) {
      input.PushMouse(platform::InputKind::MouseDown, p.x, p.y, platform::mbLeftButton);
      input.PushMouse(platform::InputKind::MouseUp, p.x, p.y, 0);
    }
  };
  choice = ChooseFromMatches(matches, 30, "2 MMC-Commands with X");
  EXPECT_EQ(choice.value_or("-"), "SECOND");
  TStringCollection one(10, 0, false);
  one.Insert("ONLY");
  // With a single match the choice is made without a dialog; if one did open, its idle pass would
  // fail the test.
  app.OnIdle = [] { ADD_FAILURE() << "no dialog for a single match"; };
  EXPECT_EQ(ChooseFromMatches(one, 30, "1").value_or("-"), "ONLY");
  app.OnIdle = nullptr;
}

}  // namespace
