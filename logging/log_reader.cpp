#include "logging/log_reader.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/plain_file.h"

namespace {

// Collects one line, keeping one character more than a line may hold so
// that a carriage return at the cut can still be told from text.
class LineCollector {
 public:
  void Add(char c) {
    if (line_.size() <= kLogLineMax) line_ += c;
    lastWasCr_ = c == '\r';
  }
  bool Empty() const { return line_.empty(); }
  // The line so far, ready to hand over; the collector starts a new line.
  std::string Take() {
    if (lastWasCr_) line_.pop_back();
    line_.resize(std::min(line_.size(), kLogLineMax));
    lastWasCr_ = false;
    return std::exchange(line_, std::string());
  }

 private:
  std::string line_;
  bool lastWasCr_ = false;
};

constexpr std::size_t kTailBlock = 64 * 1024;

// The fewest bytes a line of length bytes before its line feed takes in
// the scroll-back: one carriage return may go, the rest is cut to
// kLogLineMax, and the line feed is added.
std::size_t LeastHeld(off_t length) {
  const auto kept = static_cast<std::size_t>(std::max<off_t>(length - 1, 0));
  return std::min(kept, kLogLineMax) + 1;
}

// Where the lines worth handing over begin: scanning back from the end, the
// start of the first line at which the lines from there on take more than
// keep bytes even at their fewest (the scroll-back drops it and all before),
// or 0. The piece after the last line feed is no line yet and not counted.
std::optional<off_t> TailStart(std::FILE* file, std::size_t keep) {
  if (fseeko(file, 0, SEEK_END) != 0) return std::nullopt;
  off_t pos = ftello(file);
  if (pos < 0) return std::nullopt;
  std::vector<char> block(kTailBlock);
  off_t lineEnd = -1;  // the line feed that ends the line being measured
  std::size_t held = 0;
  while (pos > 0) {
    const auto count = static_cast<std::size_t>(std::min<off_t>(pos, kTailBlock));
    pos -= static_cast<off_t>(count);
    if (fseeko(file, pos, SEEK_SET) != 0 || std::fread(block.data(), 1, count, file) != count)
      return std::nullopt;
    for (const char* end = block.data() + count;;) {
      const auto* feed = static_cast<const char*>(
          memrchr(block.data(), '\n', static_cast<std::size_t>(end - block.data())));
      if (feed == nullptr) break;
      const off_t at = pos + (feed - block.data());
      if (lineEnd >= 0) held += LeastHeld(lineEnd - at - 1);
      if (held > keep) return at + 1;
      lineEnd = at;
      end = feed;
    }
  }
  return 0;
}

// The lines of file from where it stands to its end.
bool ReadLines(std::FILE* file, const std::function<void(const std::string&)>& each) {
  LineCollector line;
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
    if (c == '\n')
      each(line.Take());
    else
      line.Add(static_cast<char>(c));
  }
  if (!line.Empty()) each(line.Take());
  return std::ferror(file) == 0;
}

}  // namespace

bool ReadLogLines(const std::string& path, const std::function<void(const std::string&)>& each) {
  platform::PlainStream file = platform::OpenPlainStream(path, platform::PlainAccess::Read);
  return file && ReadLines(file.get(), each);
}

bool ReadLogTail(const std::string& path, std::size_t keep,
                 const std::function<void(const std::string&)>& each) {
  platform::PlainStream file = platform::OpenPlainStream(path, platform::PlainAccess::Read);
  if (!file) return false;
  std::optional<off_t> start = TailStart(file.get(), keep);
  if (!start || fseeko(file.get(), *start, SEEK_SET) != 0) return false;
  return ReadLines(file.get(), each);
}
