/*
 * Turns one command's run of MMC.DAT records into text lines and shows them in a viewer.
 * MmcLayoutLines seeks to the record the index names and hands the decoded records to a
 * TLayoutWriter, which holds back a parameter's line, argument number and values until the next
 * "P" record or the end flushes them. A command carries no record count: it ends at a second "#",
 * at an unknown kind or at the end of the file. ShowMmcData passes the lines through a temporary
 * file, because ShowFile takes a file name.
 */
#include "reference/mmc_layout.h"

#include <unistd.h>

#include <cstdio>

#include "core/string_helpers.h"
#include "platform/plain_file.h"
#include "reference/mmc_files.h"
#include "reference/show_file.h"

namespace {

constexpr std::size_t kMaxValues = 100;
constexpr std::size_t kValueEntryMax = 16;
constexpr std::size_t kParameterLineMax = 128;
constexpr std::size_t kValueColumnStart = 17;
// Full entries have 14 characters (three of code, a blank, ten of text), so a line grows 17, 34,
// 51, 68 and the fourth value starts a new one.
constexpr std::size_t kLineFullAt = 65;

// Character pos (1-based) of a record text; a blank beyond its end.
char At(const std::string& s, std::size_t pos) {
  return pos >= 1 && pos <= s.size() ? s[pos - 1] : ' ';
}

// Characters from pos on (1-based), at most count, as far as s reaches.
std::string From(const std::string& s, std::size_t pos, std::size_t count = std::string::npos) {
  return pos >= 1 && pos <= s.size() ? s.substr(pos - 1, count) : std::string();
}

char ZeroIfBlank(char c) { return c == ' ' ? '0' : c; }

// One command's records turned into lines, as they are read.
class TLayoutWriter {
 public:
  TLayoutWriter(const TMmcIndexRec& rec, std::string mnemonic, std::vector<std::string>& out)
      : rec_(rec), mnemonic_(std::move(mnemonic)), out_(out) {}

  // Takes one record; false when the command has ended. next reads the
  // record after it (for an "M" record's code).
  template <class NextRecord>
  bool Take(const std::string& r, NextRecord next) {
    switch (At(r, 1)) {
      case '#':
        // A "#" after the header belongs to the next command.
        if (headerDone_) return false;
        Header(r);
        return true;
      case 'P':
        // The previous parameter must go out before its line and values are overwritten.
        Flush();
        // "P 1DN" gives "01 DN".
        line_ = std::string{ZeroIfBlank(At(r, 2)), At(r, 3)} + " " + From(r, 4, 8);
        values_.clear();
        arg_ = "   ";
        return true;
      case 'A':
        // "A  1" gives "001"; a blank fourth character leaves the argument number as it was.
        if (At(r, 4) != ' ')
          arg_ = std::string{ZeroIfBlank(At(r, 2)), ZeroIfBlank(At(r, 3)), At(r, 4)};
        return true;
      case 'M': {
        // This takes the code record from the same reader, so Take never sees it as a record of
        // its own. At the end of the file it is empty and the code becomes "000".
        std::string code = TrimmedCopy(next(), ' ');
        PadLeft(code, 3, '0');
        std::string entry = (code + " " + From(r, 2)).substr(0, kValueEntryMax);
        // Once 100 values are held, each further one replaces the last.
        if (values_.size() < kMaxValues)
          values_.push_back(entry);
        else
          values_.back() = entry;
        return true;
      }
      default:
        return false;
    }
  }
  void Flush() {
    FlushParameterLine(line_, arg_, values_, out_);
    line_.clear();
  }

 private:
  void Header(const std::string& r) {
    out_.push_back("Command Reference Number: " + std::to_string(rec_.RefNumber));
    out_.push_back("Command Mnemonic        : " + mnemonic_);
    out_.push_back("Routing number          : " + From(r, 2, 10));
    out_.push_back(std::string(80, '\xCD'));
    out_.push_back("Parameter   Argnbr. Argument Values");
    out_.push_back(std::string(80, '\xC4'));
    headerDone_ = true;
    // Drops a parameter that came before the header.
    line_.clear();
  }

  const TMmcIndexRec& rec_;
  std::string mnemonic_;
  std::vector<std::string>& out_;
  bool headerDone_ = false;
  std::string line_;
  std::string arg_ = "   ";
  std::vector<std::string> values_;
};

}  // namespace

void FlushParameterLine(const std::string& line, const std::string& argNumber,
                        const std::vector<std::string>& values, std::vector<std::string>& out) {
  if (line.empty()) return;
  std::string s = line.substr(0, kParameterLineMax) + "  " + argNumber + " ";
  for (const std::string& v : values) {
    // Tested before a value is added, so a last value that fills the line leaves no blank line
    // behind it.
    if (s.size() >= kLineFullAt) {
      out.push_back(s);
      s.assign(kValueColumnStart, ' ');
    }
    s += "   " + v;
  }
  if (!s.empty()) out.push_back(s);
}

bool MmcLayoutLines(const TMmcIndexRec& rec, const std::string& datPath,
                    std::vector<std::string>& lines) {
  lines.clear();
  TRecordReader dat(datPath, TMmcDataRec::kSize);
  if (!dat.IsOpen()) return false;
  TLayoutWriter writer(rec, TrimmedCopy(rec.Mnemonic.Str(), ' '), lines);
  if (dat.Seek(rec.DataRecord)) {
    auto next = [&dat] {
      const std::uint8_t* b = dat.Next();
      return b != nullptr ? TMmcDataRec::Decode(b) : std::string();
    };
    for (const std::uint8_t* b = dat.Next(); b != nullptr; b = dat.Next())
      if (!writer.Take(TMmcDataRec::Decode(b), next)) break;
  }
  // The last parameter has no "P" after it to push it out.
  writer.Flush();
  return true;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  platform::PlainStream out = platform::OpenPlainStream(path, platform::PlainAccess::Truncate);
  if (!out) return false;
  for (const std::string& l : lines) {
    std::fwrite(l.data(), 1, l.size(), out.get());
    std::fputc('\n', out.get());
  }
  // The flush comes first so that an error in writing the buffered rest is seen too.
  return std::fflush(out.get()) == 0 && std::ferror(out.get()) == 0;
}

void ShowMmcData(const TMmcIndexRec& rec, const std::string& dir) {
  std::vector<std::string> lines;
  MmcLayoutLines(rec, dir + "MMC.DAT", lines);
  WriteTextLines(kLookupResultFile, lines);
  // The viewer works on its own copy, so the file can go as soon as ShowFile returns, even while
  // the window stays open.
  ShowFile("MMC-Info for\r\x03" + TrimmedCopy(rec.Mnemonic.Str(), ' '), kLookupResultFile, 0);
  ::unlink(kLookupResultFile);
}
