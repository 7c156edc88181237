/*
 * Undoes the break marks with a small state machine, then sorts the remaining bytes into flow
 * control and data. Bytes of an unfinished mark give no event until the next byte decides their
 * meaning.
 */
#include "input_filter.h"

namespace s12sim {
namespace {
constexpr std::uint8_t kXon = 0x11;
constexpr std::uint8_t kXoff = 0x13;
constexpr std::uint8_t kMark = 0xFF;
}  // namespace

InputFilter::InputFilter(bool markedBreaks, bool flowControl)
    : markedBreaks_(markedBreaks), flowControl_(flowControl) {}

void InputFilter::Feed(const std::uint8_t* bytes, std::size_t count,
                       std::vector<InputEvent>& events) {
  for (std::size_t i = 0; i < count; ++i) FeedOne(bytes[i], events);
}

void InputFilter::FeedOne(std::uint8_t byte, std::vector<InputEvent>& events) {
  // Without marking, FFh is an ordinary byte and must not be held back.
  if (!markedBreaks_) {
    Plain(byte, events);
    return;
  }
  switch (markState_) {
    case 0:
      if (byte == kMark) {
        markState_ = 1;
      } else {
        Plain(byte, events);
      }
      return;
    case 1:
      markState_ = byte == 0 ? 2 : 0;
      if (byte != 0) Plain(byte, events);  // FFh FFh: the byte FFh itself
      return;
    default:
      markState_ = 0;
      if (byte == 0) {
        // The whole mark gives one event: 41h FFh 00h 00h becomes Data 41h and then a single
        // Break.
        events.push_back({InputKind::Break, byte});
      } else {
        // Going through Plain, a damaged 11h or 13h still acts as flow control when that is on.
        Plain(byte, events);  // a parity error: keep the byte as received
      }
  }
}

void InputFilter::Plain(std::uint8_t byte, std::vector<InputEvent>& events) const {
  if (flowControl_ && (byte == kXon || byte == kXoff)) {
    events.push_back({byte == kXon ? InputKind::Xon : InputKind::Xoff, byte});
  } else {
    events.push_back({InputKind::Data, byte});
  }
}

}  // namespace s12sim
