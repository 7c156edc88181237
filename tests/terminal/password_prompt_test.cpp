// The password prompts in their common forms: a word with "passw" in any
// case, a colon and nothing but blanks after it at the line's end.
#include "terminal/password_prompt.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordPrompt, IsAWordWithPasswBeforeAColonAtTheLinesEnd) {
  struct Case {
    const char* line;
    bool prompt;
  };
  const Case cases[] = {
      {"Password: ", true},
      {"ENTER PASSWORD :", true},
      {"PASSWD: ", true},
      {"passwd:", true},
      {"Old Passwort:  ", true},
      {"NEWPASSWORD:", true},
      {"PASSWORD:\t", true},
      {"PASSWORD ACCEPTED", false},
      {"Password: accepted", false},
      {"Password incorrect:", false},
      {"PASS: ", false},
      {"PASSWORD", false},
      {":", false},
      {"", false},
      {"USER: ", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndsInPasswordPrompt(c.line), c.prompt) << '"' << c.line << '"';
  }
}

}  // namespace
