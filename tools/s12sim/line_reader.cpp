/*
 * Collects typed characters in text_ and returns, for each byte, its echo and, at a line end, the
 * finished line.
 */
#include "line_reader.h"

namespace s12sim {
namespace {
constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kBackspace = 0x08;
constexpr std::uint8_t kDel = 0x7F;
constexpr std::uint8_t kCan = 0x18;
}  // namespace

ReadStep LineReader::Feed(std::uint8_t byte) {
  // Must be worked out before afterCr_ is overwritten; without it, CR LF would give an extra empty
  // line.
  const bool lfOfCrLf = afterCr_ && byte == kLf;
  afterCr_ = byte == kCr;
  ReadStep step;
  if (lfOfCrLf) return step;
  if (byte == kCr || byte == kLf) {
    step.Echo = "\r\n";
    step.Done = InputLine{text_, tooLong_};
    Clear();
  } else if (byte == kBackspace || byte == kDel) {
    // Past the limit, characters are echoed but not stored, so erasing a stored one would put
    // screen and text out of step.
    if (!text_.empty() && !tooLong_) {
      text_.pop_back();
      step.Echo = "\b \b";
    }
  } else if (byte == kCan) {
    Clear();
    step.Echo = "\r\n";
  } else if (byte >= 0x20) {
    step.Echo = std::string(1, static_cast<char>(byte));
    if (text_.size() < maxLength_) {
      text_.push_back(static_cast<char>(byte));
    } else {
      tooLong_ = true;
    }
  }
  return step;
}

void LineReader::Clear() {
  text_.clear();
  tooLong_ = false;
}

}  // namespace s12sim
