/*
 * Matches the reply against a fixed pattern, one byte per Feed call, with position_ as the index
 * of the byte expected next.
 */
#include "answer_back_check.h"

namespace s12sim {
namespace {
constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kEot = 0x04;

bool Fits(std::size_t position, std::uint8_t byte) {
  if (position == 0) return byte == kStx;
  if (position == 10) return byte == kCr;
  if (position == 11) return byte == kEot;
  return byte >= 0x20 && byte <= 0x7E;
}
}  // namespace

AnswerBackState AnswerBackCheck::Feed(std::uint8_t byte) {
  if (position_ >= kLength || !Fits(position_, byte)) {
    // Makes the failure final: each later byte finds position_ at kLength and gives Bad, as does a
    // byte after a good answer.
    position_ = kLength;
    return AnswerBackState::Bad;
  }
  if (position_ >= 1 && position_ <= 9) identification_.push_back(static_cast<char>(byte));
  ++position_;
  return position_ == kLength ? AnswerBackState::Good : AnswerBackState::Pending;
}

}  // namespace s12sim
