// The placeholder characters of an edit mask and the typed characters each
// accepts: "9" digits, "#" digits and "-", "&" hexadecimal digits and "$",
// "@" digits and blank, "a" letters, digits and blank ("l" and "u" the same
// after making letters small or capital), "X" anything ("L" and "U" anything,
// letters made small or capital). Every other mask character is a literal.
#pragma once

// True when m is a placeholder of a mask.
bool IsMaskPlaceholder(char m);
// Tests the typed character ch (codes 32..255) against the placeholder m,
// converting it first where m asks; true with ch converted when accepted.
// Only A..Z and a..z are ever converted.
bool AcceptMaskChar(char m, char& ch);
