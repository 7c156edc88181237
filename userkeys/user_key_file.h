// The user key file: a text file whose lines 1 to 10 are the texts of
// Alt+F1 to Alt+F10. Everything up to and including a line's first "|" is a
// label and is dropped; every further "|" separates two lines of the key's
// output and becomes 11h. "Query|ABC;|DEF;" sends the lines "ABC;" and
// "DEF;"; a line without "|" is one line as it stands.
#pragma once
#include <string>
#include <string_view>

// The key text of one line of the file.
std::string UserKeyText(std::string_view line);

// UserKeys := the first ten lines of Config.KeyFileName (each at most 255
// characters), the rest empty; all empty when the file cannot be read, with
// no message.
void LoadUserKeys();
