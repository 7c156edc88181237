/*
 * Builds the sample data in memory and writes it out, one helper per subdirectory: WriteMmc,
 * WriteRelations and WriteIds, called in that order by WriteSampleData, which stops at the first
 * failure. Commands are put together as lists of short text records; AddCommand then appends them
 * to the data image and a matching entry to the index image, so that position in the data ties the
 * two together. Everything is computed from loop counters and fixed tables, with no clock or
 * random source, which keeps repeated runs identical.
 */
#include "tools/zentrix_data/sample_data.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "reference/mmc_files.h"
#include "reference/relation_code.h"

namespace {

namespace fs = std::filesystem;

const char* const kVerbs[] = {"DISPLAY",  "CREATE",     "MODIFY",      "DELETE",
                              "ACTIVATE", "DEACTIVATE", "INTERROGATE", "EXTEND"};
const char* const kObjects[] = {
    "SUB-LINE", "ROUTE",    "TRUNK-GRP", "ALARM",     "CIRCUIT",  "DEST-CODE", "CHARGING",
    "OPERATOR", "ANNOUNCE", "TRAFFIC",   "SIGN-LNK",  "PBX-LINE", "CENTREX",   "TONE",
    "CLOCK",    "METER",    "BILLING",   "PREFIX",    "ISDN-BA",  "ISDN-PA",   "V5-LINK",
    "LINE-EQ",  "TRANSLAT", "FACILITY",  "RECORDER",  "TEST-JOB", "SECURITY",  "PASSWORD",
    "LOG",      "ROUTING",  "SLC",       "RSU",       "CCS7-LNK", "DPC",       "SUBSYS",
    "GT-TRANS", "HUNT-GRP", "NIGHT-SRV", "ABBR-DIAL", "CALL-FWD"};

// One command's MMC.DAT records in order, as texts of up to 11 characters.
class TCommandRecords {
 public:
  // The "#" record opens a command. With ten digits of routing it fills the 11 characters exactly,
  // as do "P" with a two-digit number and an eight-character name, and "M" with a ten-character
  // text.
  explicit TCommandRecords(const std::string& routing) { Add("#" + routing); }
  TCommandRecords& Param(const std::string& number, const std::string& name) {
    return Add("P" + number + name);
  }
  TCommandRecords& Arg(const std::string& positions) { return Add("A" + positions); }
  // One value takes two records: the text behind "M", then the code alone without a type letter. A
  // reader has to take the record after an "M" as its code.
  TCommandRecords& Value(const std::string& text, const std::string& code) {
    Add("M" + text);
    return Add(code);
  }
  TCommandRecords& Add(const std::string& text) {
    Records.push_back(text);
    return *this;
  }
  std::vector<std::string> Records;
};

// Cuts as well as pads: the result has exactly n characters, so "TRUNK-GRP" with n = 8 becomes
// "TRUNK-GR".
std::string Pad(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// Right-aligns n in three columns: 7 gives "  7" and 120 gives "120". The min keeps the unsigned
// subtraction from wrapping when n has more than three digits; such a number comes out unpadded.
std::string Code(int n) {
  std::string s = std::to_string(n);
  return std::string(3 - std::min<std::size_t>(3, s.size()), ' ') + s;
}

// The chained calls return a reference to the temporary, so std::move lets the result take over
// its records instead of copying them. This happens before the temporary is destroyed at the end
// of the return statement.
TCommandRecords Special(int ref) {
  switch (ref) {
    // The codes "  1", " 2" and "3" differ in width and the second parameter is numbered " 2"
    // rather than "02", so a look-up must cope with blanks on either side and with short fields.
    // Keep these spellings when tidying.
    case kThreeValuesRef:
      return std::move(TCommandRecords("0000100042")
                           .Param("01", "DN      ")
                           .Arg("001")
                           .Value("ACTIVE    ", "  1")
                           .Value("BLOCKED   ", " 2")
                           .Value("FREE      ", "3")
                           .Param(" 2", "CATEGORY")
                           .Arg(" 12")
                           .Arg("99 ")
                           .Value("ORDINARY  ", " 10"));
    case kFourValuesRef:
      return std::move(TCommandRecords("0000100043")
                           .Param("01", "LINE-EQ ")
                           .Arg("  3")
                           .Value("ANALOG    ", "  1")
                           .Value("ISDN-BA   ", "  2")
                           .Value("ISDN-PA   ", "  3")
                           .Value("V5        ", " 4")
                           .Param("02", "SERVICES"));
    // Gives 243 records: "#", "P" and "A", then two for each of the 120 values.
    case kManyValuesRef: {
      TCommandRecords c("0000100044");
      c.Param("05", "CLASS   ").Arg("  7");
      for (int i = 1; i <= 120; ++i) c.Value(Pad("CLASS-" + std::to_string(i), 10), Code(i));
      return c;
    }
    // Serves kTwinRef, whose mnemonic equals that of kThreeValuesRef. The different records show
    // which of the two a look-up has found.
    default:
      return std::move(TCommandRecords("0000100045")
                           .Param("01", "DN      ")
                           .Arg("001")
                           .Value("ANY       ", "  9"));
  }
}

// An ordinary command: one to four parameters with up to five values each.
TCommandRecords Ordinary(int i) {
  // Example for i = 1: routing "0020000013" and two parameters. The first is "TRUNK-GR" with
  // argument "  3" and the values VALUE-B and VALUE-C; the second is "ALARM   " with argument "
  // 5" and three values.
  TCommandRecords c("00" + std::to_string(20000000 + i * 13));
  int params = 1 + i % 4;
  for (int p = 1; p <= params; ++p) {
    std::string number = (p < 10 ? "0" : "") + std::to_string(p);
    c.Param(number, Pad(kObjects[(i + p) % std::size(kObjects)], 8).substr(0, 8));
    // Every third parameter goes without an "A" record, so ordinary commands cover that case too.
    if (p % 3 != 0) c.Arg(Code(p * 2 + i % 5));
    // Runs from 0 to 5; with 0 the parameter has no value records at all.
    int values = (i + p) % 6;
    for (int v = 1; v <= values; ++v)
      c.Value(Pad(std::string("VALUE-") + static_cast<char>('A' + v), 10), Code(v));
  }
  return c;
}

// The verb changes fastest: i = 9 gives "CREATE-ROUTE". The 8 verbs and 40 objects make 320
// different names; from i = 320 on a round number keeps them unique, starting with
// "DISPLAY-SUB-LINE-1".
std::string OrdinaryMnemonic(int i) {
  std::size_t objects = std::size(kObjects), verbs = std::size(kVerbs);
  std::string m = std::string(kVerbs[static_cast<std::size_t>(i) % verbs]) + "-" +
                  kObjects[static_cast<std::size_t>(i) / verbs % objects];
  if (static_cast<std::size_t>(i) >= objects * verbs)
    m += "-" + std::to_string(static_cast<std::size_t>(i) / (objects * verbs));
  return m;
}

// A file that cannot be opened leaves the stream in its failed state, so the write does nothing
// and the result is false.
bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Binary mode matters here: in text mode Windows would turn the LF of each CR LF into a second CR
// LF pair.
bool WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& l : lines) out << l << "\r\n";
  return static_cast<bool>(out);
}

void AddCommand(std::uint16_t ref, const std::string& mnemonic, const TCommandRecords& c,
                std::vector<std::uint8_t>& idx, std::vector<std::uint8_t>& dat) {
  TMmcIndexRec rec;
  rec.RefNumber = ref;
  rec.Mnemonic.Assign(mnemonic);
  // Taken from the stored field, not from the argument, so that length and text agree within the
  // record.
  rec.MnemonicLength = static_cast<std::uint8_t>(rec.Mnemonic.Length());
  // Must be computed before the records are appended: it is the number, from 0, of the command's
  // "#" record. The division relies on dat holding whole records of kSize bytes.
  rec.DataRecord = static_cast<std::int32_t>(dat.size() / TMmcDataRec::kSize);
  auto bytes = rec.Encode();
  idx.insert(idx.end(), bytes.begin(), bytes.end());
  for (const std::string& r : c.Records) {
    auto d = TMmcDataRec::Encode(r);
    dat.insert(dat.end(), d.begin(), d.end());
  }
}

bool WriteMmc(const fs::path& dir, const TSampleOptions& options) {
  std::vector<std::uint8_t> idx, dat;
  AddCommand(kThreeValuesRef, "DISPLAY-SUBSCR", Special(kThreeValuesRef), idx, dat);
  AddCommand(kFourValuesRef, "CREATE-SUBSCR", Special(kFourValuesRef), idx, dat);
  AddCommand(kManyValuesRef, "MODIFY-ALARM-CLASS", Special(kManyValuesRef), idx, dat);
  AddCommand(kTwinRef, "DISPLAY-SUBSCR", Special(kTwinRef), idx, dat);
  // Five commands are fixed, four at the start and one at the end. The default of 300 leaves 295
  // ordinary ones, numbered 1000 to 1294; a count below 5 still writes the fixed five.
  int ordinary = std::max(options.Commands - 5, 0);
  for (int i = 0; i < ordinary; ++i)
    AddCommand(static_cast<std::uint16_t>(1000 + i), OrdinaryMnemonic(i), Ordinary(i), idx, dat);
  // The last command has no closing record: MMC.DAT ends inside it.
  AddCommand(
      999, kLastMnemonic,
      TCommandRecords("0000100999").Param("01", "LAST    ").Arg("001").Value("FINAL     ", "  1"),
      idx, dat);
  return WriteBytes(dir / "MMC.IDX", idx) && WriteBytes(dir / "MMC.DAT", dat);
}

struct TRelation {
  const char* name;  // eight characters: the data file's base name
  const char* text;
  int id;
};

// A hex escape takes in all hex digits that follow. These end correctly because the next letter is
// n or l; before a letter from a to f the literal would have to be split.
const TRelation kRelations[] = {
    {"BERLIN01", "Berlin Mitte trunk    ", 10041},
    {"BERLIN02", "Berlin Spandau trunk  ", 10042},
    {"HAMBURG1", "Hamburg Altona        ", 20310},
    {"MUNICH01", "M\x81nchen Ost          ", 30555},
    {"COLOGNE1", "K\x94ln Deutz           ", 40077},
    {"FRANKFRT", "Frankfurt Main       ", 50123},
    {"STUTTGRT", "Stuttgart Feuerbach  ", 61234},
    {"DRESDEN1", "Dresden Neustadt     ", 71001},
    {"LEIPZIG1", "Leipzig Hbf          ", 71002},
    {"HANNOVER", "Hannover List        ", 80999},
    {"BREMEN01", "Bremen Vegesack      ", 91230},
    {"ROSTOCK1", "Rostock Warnem\x81nde   ", 12300},
};

bool WriteRelations(const fs::path& dir) {
  std::vector<std::string> rid;
  for (const TRelation& r : kRelations) {
    std::string id = std::to_string(r.id);
    // Before encoding, the first line reads "R_BERLIN01 Berlin Mitte trunk    |10041|TUP|2 Mbit".
    std::string plain = std::string("R_") + r.name + " " + r.text + "|" + id + "|TUP|" + "2 Mbit";
    rid.push_back(EncodeRelationText(plain).value_or(""));
    std::vector<std::string> data = {
        "Relation R_" + std::string(r.name) + "   ID " + id,
        std::string(60, '='),
        std::string("Description   : ") + r.text,
        "Signalling    : TUP",
        "Circuits      : 30",
        "Route         : via transit exchange " + std::string(r.name).substr(0, 4),
    };
    // Each line is encoded by itself, so the CR LF added by WriteLines stays plain. A text that
    // cannot be encoded becomes an empty line and does not stop the run.
    for (std::string& l : data) l = EncodeRelationText(l).value_or("");
    if (!WriteLines(dir / (std::string(r.name) + ".dat"), data)) return false;
  }
  // A line whose longer number holds another relation's ID (10041 inside 110041).
  rid.push_back(EncodeRelationText("R_SPARE001 Spare group           |110041|ISUP|").value_or(""));
  return WriteLines(dir / "RID.CFG", rid);
}

const char* const kFaults[] = {"LINK FAILURE", "CLOCK SLIP",     "POWER ALARM",  "FAN FAILURE",
                               "CRC ERROR",    "LOSS OF SIGNAL", "AIS RECEIVED", "BOARD REMOVED",
                               "OVERLOAD",     "DISK FULL"};

bool WriteIds(const fs::path& dir) {
  std::vector<std::string> fmm, ssm;
  for (int i = 0; i < 200; ++i) {
    std::string id = std::to_string(10000 + i * 17);
    // Adding 100000 and dropping the first digit pads to five digits: i = 3 gives "00021" and the
    // line "10051FAN FAILURE ON UNIT 3$F00021 CLASS 0".
    std::string code = std::to_string(100000 + i * 7);
    fmm.push_back(id + std::string(kFaults[i % 10]) + " ON UNIT " + std::to_string(i) + "$" + "F" +
                  code.substr(1) + " CLASS " + std::to_string(i % 3));
    // Even i only, with the same ID as the FMM line but another text: ID 10034 is "POWER ALARM"
    // there and "LOSS OF SIGNAL" here.
    if (i % 2 == 0) ssm.push_back(id + "SSM " + kFaults[(i + 3) % 10] + "$S" + code.substr(1));
  }
  // Has no "$" part, for readers that split the line there.
  fmm.push_back("99999LINE WITHOUT CODE");
  return WriteLines(dir / "FMM.IDX", fmm) && WriteLines(dir / "SSM.IDX", ssm);
}

}  // namespace

bool WriteSampleData(const std::string& dir, const TSampleOptions& options, std::string& error) {
  fs::path root(dir);
  std::error_code ec;
  for (const char* sub : {"MMC", "REL", "IDS"}) {
    // Makes missing parents as well and accepts a directory that already exists. With ec passed
    // in, failures are reported there instead of being thrown.
    fs::create_directories(root / sub, ec);
    if (ec) {
      error = "cannot make " + (root / sub).string() + ": " + ec.message();
      return false;
    }
  }
  if (!WriteMmc(root / "MMC", options) || !WriteRelations(root / "REL") ||
      !WriteIds(root / "IDS")) {
    error = "cannot write the files in " + dir;
    return false;
  }
  return true;
}
