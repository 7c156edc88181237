// The light scrambling of the relation files (RID.CFG and the relation data
// files): every byte above 127 stands for the byte RelationShift lower,
// modulo 256; bytes up to 127 stand for themselves. The tool that writes the
// files and the console share this one value.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::uint8_t RelationShift = 0x5A;

// Decodes a line as read from a relation file, in place.
void DecodeRelationText(std::string& text);
// The stored form of plain text: each byte that can be written as a byte
// above 127 is, the rest stays as it is. nullopt when a byte above 127 has
// no stored form (with this shift: 0A6h and above).
std::optional<std::string> EncodeRelationText(std::string_view plain);
