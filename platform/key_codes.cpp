#include "platform/key_codes.h"

#include "platform/us_layout.h"

namespace platform {

// The Alt code of a letter is the scan code of its key with character code 0.
std::uint16_t AltLetterCode(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return 0;
  return static_cast<std::uint16_t>(UsScanCode(static_cast<unsigned char>(letter)) << 8);
}

char LetterOfAltCode(std::uint16_t keyCode) {
  if (keyCode == 0) return 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (AltLetterCode(letter) == keyCode) return letter;
  }
  return 0;
}

}  // namespace platform
