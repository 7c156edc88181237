/*
 * Converts relation text between its stored and plain forms; decoding an encoded text restores it.
 */
#include "reference/relation_code.h"

#include "reference/line_records.h"

void DecodeRelationText(std::string& text) { ShiftDown(text.data(), text.size(), RelationShift); }

std::optional<std::string> EncodeRelationText(std::string_view plain) {
  std::string out;
  out.reserve(plain.size());
  for (char ch : plain) {
    // "A" (41h) is stored as 9Bh; a blank would become 7Ah and so stays.
    unsigned up = static_cast<unsigned char>(ch) + RelationShift;
    if (up > 127 && up <= 255)
      out += static_cast<char>(up);
    else if (static_cast<unsigned char>(ch) <= 127)
      out += ch;
    else
      return std::nullopt;
  }
  return out;
}
