/*
 * Checks the conversion between letters and Alt key codes in both directions, with 0 as the answer
 * for anything outside the 26 letters. Lower case is accepted going in, but the way back gives the
 * capital.
 */
#include "platform/key_codes.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct AltLetter {
  char Letter;
  std::uint16_t Code;
};

constexpr AltLetter kAltLetters[] = {
    {'A', kbAltA}, {'B', kbAltB}, {'C', kbAltC}, {'D', kbAltD}, {'E', kbAltE}, {'F', kbAltF},
    {'G', kbAltG}, {'H', kbAltH}, {'I', kbAltI}, {'J', kbAltJ}, {'K', kbAltK}, {'L', kbAltL},
    {'M', kbAltM}, {'N', kbAltN}, {'O', kbAltO}, {'P', kbAltP}, {'Q', kbAltQ}, {'R', kbAltR},
    {'S', kbAltS}, {'T', kbAltT}, {'U', kbAltU}, {'V', kbAltV}, {'W', kbAltW}, {'X', kbAltX},
    {'Y', kbAltY}, {'Z', kbAltZ},
};

TEST(AltLetterCode, EveryLetterInEitherCaseAndBack) {
  for (const AltLetter& a : kAltLetters) {
    char lower = static_cast<char>(a.Letter - 'A' + 'a');
    EXPECT_EQ(AltLetterCode(a.Letter), a.Code) << a.Letter;
    EXPECT_EQ(AltLetterCode(lower), a.Code) << lower;
    EXPECT_EQ(LetterOfAltCode(a.Code), a.Letter) << a.Letter;
  }
}

TEST(AltLetterCode, NotALetter) {
  // @ and [ are the ASCII neighbours of A to Z, ` and { those of a to z, so a range one too wide
  // fails here.
  for (char c : {'0', '9', '@', '[', '`', '{', ' ', '\0'}) EXPECT_EQ(AltLetterCode(c), 0) << int{c};
}

TEST(LetterOfAltCode, CodesThatAreNoAltLetter) {
  // 0x1E61 is a plain a without Alt.
  const std::uint16_t codes[] = {kbNoKey, kbCtrlA, kbAlt1, kbAltSpace, kbF1, 0x1E61};
  for (std::uint16_t code : codes) {
    EXPECT_EQ(LetterOfAltCode(code), 0) << std::hex << code;
  }
}

}  // namespace
}  // namespace platform
