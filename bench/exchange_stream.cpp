/*
 * Generates the benchmark input by drawing line lengths, characters, escape sequences and block
 * sizes from one seeded generator. Every draw advances the same state, so adding, dropping or
 * moving one changes all the bytes after it.
 */
#include "bench/exchange_stream.h"

#include <cstdint>

namespace bench {

namespace {

// xorshift32 with a fixed seed.
class TRandom {
 public:
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  // Must not be zero: xorshift would then return zero for ever.
  std::uint32_t state_ = 0x4B4F5256;
};

// The VT100 sequences an exchange's output may carry.
std::string RandomSequence(TRandom& r) {
  switch (r.Below(8)) {
    case 0:
      return "\x1B[1;3" + std::to_string(r.Below(8)) + "m";
    case 1:
      return "\x1B[0m";
    case 2:
      return "\x1B[" + std::to_string(1 + r.Below(kStreamRows)) + ";" +
             std::to_string(1 + r.Below(kStreamColumns)) + "H";
    case 3:
      return "\x1B[" + std::to_string(r.Below(3)) + "J";
    case 4:
      return "\x1B[" + std::to_string(r.Below(3)) + "K";
    case 5:
      // The top margin is 1 to 10 and the bottom 30 to 47, so the region is never empty and fits
      // the 48 rows.
      return r.Below(2) ? "\x1B[r"
                        : "\x1B[" + std::to_string(1 + r.Below(10)) + ";" +
                              std::to_string(30 + r.Below(18)) + "r";
    case 6:
      return "\x1B(0lqqqqqqqqk\x1B(B";
    default:
      return "\x1B[7mALARM\x1B[0m";
  }
}

}  // namespace

std::string ExchangeStream() {
  TRandom r;
  std::string s;
  // The size is checked only between lines, and one line adds at most 119 bytes (100 characters, a
  // 16-byte sequence, CR LF, ETX), so the string never reallocates.
  s.reserve(kStreamBytes + 256);
  int lines = 0, block = 30;
  while (s.size() < kStreamBytes) {
    int length = 40 + r.Below(61);
    bool withSequence = r.Below(100) < 5;
    // -1 matches no position; a sequence goes in before its character and does not count towards
    // length.
    int at = withSequence ? r.Below(length) : -1;
    for (int i = 0; i < length; ++i) {
      if (i == at) s += RandomSequence(r);
      s.push_back(static_cast<char>(' ' + r.Below(95)));
    }
    s += "\r\n";
    if (++lines == block) {
      s.push_back('\x03');
      lines = 0;
      block = 25 + r.Below(11);
    }
  }
  s.resize(kStreamBytes);
  return s;
}

const std::string& SharedExchangeStream() {
  static const std::string stream = ExchangeStream();
  return stream;
}

}  // namespace bench
