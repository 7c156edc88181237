/*
 * Builds the answer-back from the environment on each call; a variable set but empty gives nine
 * spaces.
 */
#include "terminal/answer_back.h"

#include <cstdlib>
#include <string_view>

std::string AnswerBack() {
  const char* set = std::getenv("KORVELT_ANSWERBACK");
  std::string id(set != nullptr ? std::string_view(set) : std::string_view(kDefaultAnswerBackId));
  id.resize(kAnswerBackIdLength, ' ');
  return "\x02" + id + "\x0D\x04";
}
