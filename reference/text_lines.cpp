#include "reference/text_lines.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/plain_file.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

}  // namespace

TTextLines::TTextLines(const std::string& path)
    : fd_(platform::OpenPlainFile(path, platform::PlainAccess::Read)) {
  if (IsOpen()) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
}

bool TTextLines::Fill() {
  if (!IsOpen() || failed_) return false;
  ssize_t n;
  do n = ::read(fd_.Get(), buffer_.get(), kBufferSize);
  while (n < 0 && errno == EINTR);
  if (n < 0) failed_ = true;
  pos_ = 0;
  end_ = n > 0 ? static_cast<std::size_t>(n) : 0;
  return end_ > 0;
}

bool TTextLines::Next(std::string& line) {
  line.clear();
  // One character more than a line keeps, so that a carriage return right
  // at the cut is still told from text.
  constexpr std::size_t kKeep = kTextLineMax + 1;
  std::size_t total = 0;
  char last = '\0';
  bool any = false;
  for (;;) {
    if (pos_ == end_ && !Fill()) break;
    any = true;
    const char* p = buffer_.get() + pos_;
    std::size_t n = end_ - pos_;
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', n));
    std::size_t take = lf != nullptr ? static_cast<std::size_t>(lf - p) : n;
    if (line.size() < kKeep) line.append(p, std::min(take, kKeep - line.size()));
    if (take > 0) last = p[take - 1];
    total += take;
    pos_ += take;
    if (lf != nullptr) {
      ++pos_;
      break;
    }
  }
  if (!any) return false;
  if (last == '\r' && total <= kKeep) line.pop_back();
  if (line.size() > kTextLineMax) line.resize(kTextLineMax);
  return true;
}

void TTextLines::Rewind() {
  pos_ = end_ = 0;
  failed_ = false;
  if (IsOpen()) ::lseek(fd_.Get(), 0, SEEK_SET);
}
