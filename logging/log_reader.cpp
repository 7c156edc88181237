#include "logging/log_reader.h"

#include <algorithm>
#include <cstdio>
#include <utility>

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

}  // namespace

bool ReadLogLines(const std::string& path, const std::function<void(const std::string&)>& each) {
  platform::PlainStream file = platform::OpenPlainStream(path, platform::PlainAccess::Read);
  if (!file) return false;
  LineCollector line;
  for (int c = std::getc(file.get()); c != EOF; c = std::getc(file.get())) {
    if (c == '\n')
      each(line.Take());
    else
      line.Add(static_cast<char>(c));
  }
  if (!line.Empty()) each(line.Take());
  return std::ferror(file.get()) == 0;
}
