/*
 * Reads a text file line by line through one large buffer, keeping at most kTextLineMax characters
 * of a line. Next takes the bytes between pos_ and end_ and calls Fill when they run out, so a
 * line may span several reads. CountLines uses the same buffer and file position: it rewinds
 * before and after, but a count given up through goOn leaves the reader midway, and Rewind must
 * come before Next.
 */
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
  // A read error then looks like the end of the file until Rewind clears it.
  if (n < 0) failed_ = true;
  pos_ = 0;
  end_ = n > 0 ? static_cast<std::size_t>(n) : 0;
  return end_ > 0;
}

bool TTextLines::Next(char* out, std::size_t& length) {
  std::size_t kept = 0, total = 0;
  char last = '\0';
  bool any = false;
  for (;;) {
    if (pos_ == end_ && !Fill()) break;
    // Tells an empty line (true, length 0) from the end of the file.
    any = true;
    const char* p = buffer_.get() + pos_;
    std::size_t n = end_ - pos_;
    const auto* lf = static_cast<const char*>(std::memchr(p, '\n', n));
    std::size_t take = lf != nullptr ? static_cast<std::size_t>(lf - p) : n;
    // Becomes 0 once the line is full, while pos_ moves on, so the excess is not returned as
    // another line.
    std::size_t copy = std::min(take, kTextLineMax - kept);
    std::memcpy(out + kept, p, copy);
    kept += copy;
    // Remembered across reads, as the line feed may open the next buffer.
    if (take > 0) last = p[take - 1];
    total += take;
    pos_ += take;
    if (lf != nullptr) {
      ++pos_;
      break;
    }
  }
  if (!any) return false;
  // A carriage return ends the line when it is within what is kept; one
  // right behind the cut goes with the rest of the line.
  if (last == '\r' && total <= kTextLineMax) --kept;
  length = kept;
  return true;
}

bool TTextLines::Next(std::string& line) {
  char text[kTextLineMax];
  std::size_t length = 0;
  bool got = Next(text, length);
  line.assign(text, got ? length : 0);
  return got;
}

void TTextLines::Rewind() {
  pos_ = end_ = 0;
  failed_ = false;
  if (IsOpen()) ::lseek(fd_.Get(), 0, SEEK_SET);
}

std::optional<std::int64_t> TTextLines::CountLines(const std::function<bool()>& goOn) {
  Rewind();
  std::int64_t lines = 0;
  bool open = false;  // bytes after the last line feed
  while (Fill()) {
    const char* p = buffer_.get();
    const char* end = p + end_;
    while (const auto* lf =
               static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) {
      ++lines;
      p = lf + 1;
    }
    // "a\nb" and "a\nb\n" both count as two lines.
    open = p != end;
    if (goOn && !goOn()) return std::nullopt;
  }
  Rewind();
  return lines + (open ? 1 : 0);
}
