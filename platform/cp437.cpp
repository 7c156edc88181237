/*
 * Translates between CP437 bytes and Unicode characters: a byte indexes the glyph table directly,
 * a character is looked up by binary search in a reverse table. That table is derived from the
 * glyphs, the control characters and a few look-alikes, and is sorted at compile time, so both
 * directions work even during static initialisation.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// The glyph of each byte, 16 to a line.
// clang-format off
constexpr std::array<char32_t, 256> kGlyphs = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

struct Mapping {
  char32_t Ch;
  std::uint8_t Byte;
};

// Characters that look like a CP437 glyph without being the one in the table.
constexpr Mapping kLookAlikes[] = {
    {U'β', 0xE1}, {U'μ', 0xE6}, {U'Ω', 0xEA}, {U'∑', 0xE4},
    {U'ϕ', 0xED}, {U'∅', 0xED}, {U'∈', 0xEE},
};

constexpr std::size_t kControls = 0x20 + 1;  // 00h-1Fh and 7Fh as themselves
// 256 + 33 + 7 = 296 entries, and MakeReverse writes exactly that many; a write past the end would
// not compile, as the table is built in a constant expression.
constexpr std::size_t kReverseSize = 256 + kControls + std::size(kLookAlikes);

// Every character that has a byte, sorted by character for a binary search.
constexpr std::array<Mapping, kReverseSize> MakeReverse() {
  std::array<Mapping, kReverseSize> table{};
  std::size_t n = 0;
  // b is wider than a byte: a std::uint8_t would wrap from 255 to 0 and the loop would not end.
  for (std::size_t b = 0; b < 256; ++b) table[n++] = {kGlyphs[b], static_cast<std::uint8_t>(b)};
  // This gives some bytes two characters: 1Bh is reached from U+001B and from the left arrow that
  // is its glyph.
  for (std::uint8_t b = 0; b < 0x20; ++b) table[n++] = {b, b};
  table[n++] = {0x7F, 0x7F};
  for (const Mapping& m : kLookAlikes) table[n++] = m;
  // 00h shows as a space, but a space is 20h.
  table[0] = {U' ', 0x20};
  // Equal characters are ordered by byte and the lookup takes the first one, so if entry 0 had
  // kept byte 00h, a space would come back as 00h.
  std::sort(table.begin(), table.end(), [](const Mapping& a, const Mapping& b) {
    return a.Ch < b.Ch || (a.Ch == b.Ch && a.Byte < b.Byte);
  });
  return table;
}

constexpr auto kReverse = MakeReverse();

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) { return kGlyphs[byte]; }

int UnicodeToCp437(char32_t ch) {
  // The first entry not below ch may be a larger character or the end, hence the check that
  // follows: é finds 82h, while the euro sign has no entry and gives -1.
  auto it = std::lower_bound(kReverse.begin(), kReverse.end(), ch,
                             [](const Mapping& m, char32_t c) { return m.Ch < c; });
  if (it == kReverse.end() || it->Ch != ch) return -1;
  return it->Byte;
}

}  // namespace platform
