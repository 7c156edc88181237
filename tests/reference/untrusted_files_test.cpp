// Damaged reference files: length bytes beyond their fields, DataRecord
// numbers outside MMC.DAT, files that end inside a record, lines too long or
// without "$", empty indexes. Each is read within its buffers, ends, and
// gives what the operator would make of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "reference/fmm_ssm_lookup.h"
#include "reference/format_id_line.h"
#include "reference/mmc_layout.h"
#include "reference/mmc_lookup.h"
#include "reference/relation_lookup.h"
#include "reference/text_lines.h"
#include "tests/reference/reference_fixture.h"
#include "tests/support/temp_files.h"

namespace {

std::string Bytes(const auto& array) { return std::string(array.begin(), array.end()); }

std::string IndexRec(std::uint16_t ref, const std::string& mnemonic, std::int32_t dataRecord) {
  TMmcIndexRec rec;
  rec.RefNumber = ref;
  rec.Mnemonic.Assign(mnemonic);
  rec.MnemonicLength = static_cast<std::uint8_t>(rec.Mnemonic.Length());
  rec.DataRecord = dataRecord;
  return Bytes(rec.Encode());
}

std::string DataRecs(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) out += Bytes(TMmcDataRec::Encode(t));
  return out;
}

// One good command at record 0 of MMC.DAT.
const std::vector<std::string> kGood = {"#0000000077", "P01DN      ", "A001", "MACTIVE    ", "  1"};

class UntrustedFilesTest : public ReferenceTest {
 protected:
  std::vector<std::string> Layout(const std::string& idx, const std::string& dat) {
    WriteText("MMC.IDX", idx);
    WriteText("MMC.DAT", dat);
    TMmcIndexFile index("MMC.IDX");
    TMmcIndexRec rec;
    EXPECT_TRUE(index.Next(rec));
    std::vector<std::string> lines;
    EXPECT_TRUE(MmcLayoutLines(rec, "MMC.DAT", lines));
    return lines;
  }
};

TEST_F(UntrustedFilesTest, LengthBytesBeyondTheirFieldsCountAsTheFieldsLength) {
  std::string idx = IndexRec(77, "SHORT", 0);
  idx[TMmcIndexRec::kMnemonicAt] = static_cast<char>(200);
  std::string dat = DataRecs(kGood);
  dat[0] = static_cast<char>(255);                      // the "#" record
  dat[3 * TMmcDataRec::kSize] = static_cast<char>(12);  // the "M" record
  std::vector<std::string> lines = Layout(idx, dat);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], "Command Mnemonic        : SHORT")
      << "26 characters taken, the blanks stripped";
  EXPECT_EQ(lines[2], "Routing number          : 0000000077");
  EXPECT_EQ(lines[6], "01 DN        001    001 ACTIVE    ");

  TMmcIndexFile index("MMC.IDX");
  TStringCollection matches(3000, 0, false);
  EXPECT_TRUE(CollectMmcMatches(index, "SHORT", matches));
  EXPECT_EQ(matches.Count(), 0) << "a length above 26 is no mnemonic to match";
  EXPECT_TRUE(FindMmcById(index, "77").has_value()) << "its number still finds it";
}

TEST_F(UntrustedFilesTest, DataRecordOutsideTheDataFileGivesNoLayout) {
  const std::int32_t cases[] = {-1, INT32_MIN, 5, INT32_MAX};
  for (std::int32_t dataRecord : cases) {
    EXPECT_TRUE(Layout(IndexRec(77, "X", dataRecord), DataRecs(kGood)).empty()) << dataRecord;
  }
  // The operator sees the viewer's message for an empty result.
  WriteText("MMC.IDX", IndexRec(77, "BAD-COMMAND", -1));
  Answering(kbEnter, [&] { MmcSearch({"", "77"}, ""); });
  EXPECT_NE(Boxes.back().find("MMC-Info for"), std::string::npos) << Boxes.back();
  EXPECT_NE(Boxes.back().find("BAD-COMMAND"), std::string::npos);
  EXPECT_NE(Boxes.back().find(" not found"), std::string::npos);
  EXPECT_FALSE(Exists(kLookupResultFile));
}

TEST_F(UntrustedFilesTest, FilesEndingInsideARecord) {
  // MMC.IDX: the second record lacks its last bytes and is not read.
  std::string idx = IndexRec(77, "FIRST", 0) + IndexRec(78, "SECOND", 0).substr(0, 20);
  // MMC.DAT: an "M" record is the last whole one, half a record follows.
  std::string dat = DataRecs({"#0000000077", "P01DN      ", "MACTIVE    "}) +
                    "\x03"
                    "12";
  std::vector<std::string> lines = Layout(idx, dat);
  ASSERT_EQ(lines.size(), 7u);
  // The parameter, two blanks, no argument number, one blank; then the value
  // whose missing code counts as blanks.
  EXPECT_EQ(lines[6], "01 DN      " + std::string(6, ' ') + "   000 ACTIVE    ");
  TMmcIndexFile index("MMC.IDX");
  EXPECT_FALSE(FindMmcById(index, "78").has_value());
  EXPECT_TRUE(FindMmcById(index, "77").has_value());
}

TEST_F(UntrustedFilesTest, EmptyIndexesFindNothing) {
  WriteText("MMC.IDX", "");
  WriteText("RID.CFG", "");
  WriteText("FMM.IDX", "");
  WriteText("SSM.IDX", "");
  struct Case {
    std::function<void()> search;
    const char* message;
  };
  const Case cases[] = {
      {[] {
         MmcSearch({"", "1"}, "");
       },
       "MMC-ID 1 not found"},
      {[] {
         MmcSearch({"A", ""}, "");
       },
       "not found"},
      {[] {
         RelationSearch({"", "1"}, "");
       },
       "Relation-ID 00001 not found"},
      {[] {
         FmmSsmSearch({"", "1"}, "");
       },
       "FMM/SMM-Info for ID 00001"},
      {[] {
         FmmSsmSearch({"A", ""}, "");
       },
       "FMM/SMM-Info for A"},
  };
  for (const Case& c : cases) {
    Answering(kbEnter, c.search);
    EXPECT_NE(Boxes.back().find(c.message), std::string::npos) << c.message << "\n" << Boxes.back();
  }
  EXPECT_TRUE(Viewers().empty());
}

TEST_F(UntrustedFilesTest, LongLinesAndLinesWithoutDollar) {
  const std::string noDollar = "12345" + std::string(250, 'T');  // 255 characters
  const std::string tooLong = "54321" + std::string(400, 'L') + "$CODE99";
  // A line without a line end that is far longer than any buffer.
  const std::string endless = "99999" + std::string(3 << 20, 'E');
  WriteText("FMM.IDX", noDollar + "\n" + tooLong + "\r\n" + endless);
  WriteText("SSM.IDX", "");
  TTextLines fmm("FMM.IDX"), ssm("SSM.IDX");
  std::string line;
  std::vector<std::size_t> sizes;
  while (fmm.Next(line)) sizes.push_back(line.size());
  EXPECT_EQ(sizes, (std::vector<std::size_t>{255, 255, 255})) << "each line cut to 255 characters";

  std::vector<std::string> byId = FmmSsmById(fmm, ssm, "12345");
  ASSERT_EQ(byId.size(), 1u);
  EXPECT_EQ(byId[0], "FFM 12345" + std::string(26, ' ') + "12345Txx")
      << "no text; the first six stand for the code";
  std::vector<std::string> cut = FmmSsmById(fmm, ssm, "54321");
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0], "FFM" + FormatIdLine(tooLong.substr(0, 255)))
      << "the \"$\" behind the cut is not seen";
  EXPECT_EQ(FmmSsmByName(fmm, ssm, "EEE").size(), 1u);
}

}  // namespace
