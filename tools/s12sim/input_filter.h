// Splits the raw bytes read from the line into data, flow-control and break
// events. On a device set to mark breaks (PARMRK), FFh 00h 00h is a break,
// FFh FFh a data byte FFh and FFh 00h x a byte x with a parity error.
#pragma once
#include <cstdint>
#include <vector>

namespace s12sim {

enum class InputKind { Data, Xon, Xoff, Break };

struct InputEvent {
  InputKind Kind;
  std::uint8_t Byte;  // the data byte for Data; the raw byte otherwise
};

class InputFilter {
 public:
  // markedBreaks: decode FFh marks; flowControl: 11h/13h are XON/XOFF events
  // (without it they are data bytes like any other control character).
  InputFilter(bool markedBreaks, bool flowControl);
  // Appends the events of the next bytes; a mark split across two calls is
  // completed by the second.
  void Feed(const std::uint8_t* bytes, std::size_t count, std::vector<InputEvent>& events);

 private:
  void FeedOne(std::uint8_t byte, std::vector<InputEvent>& events);
  void Plain(std::uint8_t byte, std::vector<InputEvent>& events) const;

  bool markedBreaks_;
  bool flowControl_;
  int markState_ = 0;  // 0 none, 1 after FFh, 2 after FFh 00h
};

}  // namespace s12sim
