// The answer-back: the 12 bytes the console sends when the exchange asks who
// it is (ESC ENQ): STX, nine characters of terminal identification, CR, EOT.
#pragma once
#include <cstddef>
#include <string>

constexpr std::size_t kAnswerBackIdLength = 9;
// The identification when KORVELT_ANSWERBACK is not set.
inline constexpr char kDefaultAnswerBackId[] = "KORVELT  ";

// STX, the identification, CR, EOT. The identification is the value of the
// environment variable KORVELT_ANSWERBACK (a fixed setting of the
// installation), cut or padded with spaces to exactly nine characters.
std::string AnswerBack();
