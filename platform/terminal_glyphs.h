// How each CP437 byte goes out to a terminal, always as one column: as
// UTF-8 on a terminal that reads it; on any other, in the locale's own
// encoding where it has the character, else through the terminal's
// line-drawing set (frames, blocks, arrows), else as an ASCII look-alike.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Glyph {
  std::string Text;          // the bytes that show it
  bool LineDrawing = false;  // Text is to be sent in the line-drawing set
};

using GlyphTable = std::array<Glyph, 256>;

// The bytes of a character in the terminal's encoding, or nullopt when the
// encoding has no such character.
using Encoder = std::function<std::optional<std::string>(char32_t)>;

// Every byte as the UTF-8 form of its CP437 glyph (00h as a space).
const GlyphTable& Utf8Glyphs();

// For a terminal that does not read UTF-8. encode is the locale's encoding
// (nullptr: ASCII only); acsc is the terminal's table of line-drawing
// characters, pairs of a VT100 line-drawing character and the one the
// terminal takes for it ("qqxx": both as in the VT100), "" when it has none.
// Printable ASCII is always itself; control characters never go out.
GlyphTable NarrowGlyphs(const Encoder& encode, std::string_view acsc);

}  // namespace platform
