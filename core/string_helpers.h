// Small text helpers shared by the dialogs and the look-ups: trimming a
// character from both ends, padding to a length, removing characters.
#pragma once
#include <string>
#include <string_view>

// Removes every ch at the end of s, then every ch at its start ("  ab  " → "ab").
void TrimChar(std::string& s, char ch);
// Fills s with ch on the left up to len characters; a longer s is left as it is.
void PadLeft(std::string& s, std::size_t len, char ch);
// Fills s with ch on the right up to len characters; a longer s is left as it is.
void PadRight(std::string& s, std::size_t len, char ch);
// A copy of s with TrimChar(ch) applied.
std::string TrimmedCopy(std::string s, char ch);
// Removes every character of s that occurs in chars.
void RemoveChars(std::string& s, std::string_view chars);
// True if s is empty or holds blanks only.
bool IsBlank(std::string_view s);
