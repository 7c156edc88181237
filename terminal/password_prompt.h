// The prompts with which an exchange asks for a password, in the forms they
// come in: "Password: ", "ENTER PASSWORD :", "PASSWD: ", "Passwort:".
#pragma once
#include <string_view>

// True when line ends in a password prompt: a word holding "passw" in any
// case ("PASSWORD", "passwd", "Newpassword"), blanks, a colon, and nothing
// but blanks after it.
bool EndsInPasswordPrompt(std::string_view line);
