/*
 * Splits code points into six-bit groups for output and gathers them again on input. The decoder
 * keeps its state between calls: a lead byte sets the value, the minimum and the remaining count.
 * Range checks wait for the last continuation byte.
 */
#include "platform/utf8.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t ch) { return ch >= 0xD800 && ch <= 0xDFFF; }

// The first byte of a sequence of 2, 3 or 4 bytes.
struct LeadForm {
  std::uint8_t Mask, Pattern;
  char32_t Minimum;
  int Continuations;
};
constexpr LeadForm kLeadForms[] = {
    {0xE0, 0xC0, 0x80, 1}, {0xF0, 0xE0, 0x800, 2}, {0xF8, 0xF0, 0x10000, 3}};

void Append(std::string& out, unsigned value) { out.push_back(static_cast<char>(value)); }

}  // namespace

void AppendUtf8(std::string& out, char32_t ch) {
  if (IsSurrogate(ch) || ch > 0x10FFFF) ch = kReplacement;
  if (ch < 0x80) {
    Append(out, ch);
  } else if (ch < 0x800) {
    // U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
    Append(out, 0xC0 | (ch >> 6));
    Append(out, 0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    Append(out, 0xE0 | (ch >> 12));
    Append(out, 0x80 | ((ch >> 6) & 0x3F));
    Append(out, 0x80 | (ch & 0x3F));
  } else {
    Append(out, 0xF0 | (ch >> 18));
    Append(out, 0x80 | ((ch >> 12) & 0x3F));
    Append(out, 0x80 | ((ch >> 6) & 0x3F));
    Append(out, 0x80 | (ch & 0x3F));
  }
}

bool Utf8Decoder::Feed(std::uint8_t byte, char32_t& out) {
  if ((byte & 0xC0) != 0x80 || remaining_ == 0) return Start(byte, out);
  value_ = (value_ << 6) | (byte & 0x3Fu);
  if (--remaining_ > 0) return false;
  // C0 AF gathers to 0x2F, below the two-byte minimum 0x80, so it is dropped.
  if (value_ < minimum_ || IsSurrogate(value_) || value_ > 0x10FFFF) return false;
  out = value_;
  return true;
}

bool Utf8Decoder::Start(std::uint8_t byte, char32_t& out) {
  remaining_ = 0;
  if (byte < 0x80) {
    out = byte;
    return true;
  }
  for (const LeadForm& form : kLeadForms) {
    if ((byte & form.Mask) != form.Pattern) continue;
    value_ = byte & (~form.Mask & 0xFFu);
    minimum_ = form.Minimum;
    remaining_ = form.Continuations;
    break;
  }
  // A lead byte completes nothing yet; a stray continuation byte or F8 to FF matches no form and
  // leaves remaining_ at 0.
  return false;
}

}  // namespace platform
