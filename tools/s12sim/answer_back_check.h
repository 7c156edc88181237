// Checks the answer-back a terminal sends after ESC ENQ: STX (02h), nine
// characters from 20h to 7Eh, CR (0Dh), EOT (04h). The first byte that does
// not fit ends the check as bad, so no later command is swallowed.
#pragma once
#include <cstdint>
#include <string>

namespace s12sim {

enum class AnswerBackState { Pending, Good, Bad };

class AnswerBackCheck {
 public:
  static constexpr std::size_t kLength = 12;

  AnswerBackState Feed(std::uint8_t byte);
  // The nine identification characters once the state is Good.
  const std::string& Identification() const { return identification_; }

 private:
  std::size_t position_ = 0;
  std::string identification_;
};

}  // namespace s12sim
