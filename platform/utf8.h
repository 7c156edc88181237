// UTF-8, the encoding of the terminal: encoding for output, byte-wise
// decoding for input.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Appends the UTF-8 form of ch; a surrogate or a value past U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t ch);

// Decodes UTF-8 one byte at a time, as input arrives. Malformed input is
// skipped: stray continuation bytes, overlong forms, surrogates and sequences
// cut short. A byte that cuts a sequence short starts afresh.
class Utf8Decoder {
 public:
  // True, with the character in out, when this byte completes one.
  bool Feed(std::uint8_t byte, char32_t& out);
  // True while the bytes of a character are arriving.
  bool Pending() const { return remaining_ > 0; }
  void Reset() { remaining_ = 0; }

 private:
  bool Start(std::uint8_t byte, char32_t& out);

  char32_t value_ = 0;
  char32_t minimum_ = 0;  // smallest value the sequence's length may encode
  int remaining_ = 0;     // continuation bytes still to come
};

}  // namespace platform
