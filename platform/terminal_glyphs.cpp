#include "platform/terminal_glyphs.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace platform {

namespace {

// The ASCII look-alike of every byte outside printable ASCII, 16 to a line
// (00h-1Fh, then 80h-FFh): frames as - = | +, blocks as #, arrows as < > ^ v,
// letters without their accents.
constexpr std::string_view kAsciiLow =
    " ooo*+*.ooo?\?!!*"
    "><|!PS-|^v><L-^v";
constexpr std::string_view kAsciiHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--?\?!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFTOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kAsciiLow.size() == 32 && kAsciiHigh.size() == 128);
constexpr char kHouseAscii = '^';  // 7Fh

// The VT100 line-drawing character that stands for a CP437 byte: double and
// mixed frame lines become the single ones of the same shape.
struct LineDrawing {
  std::uint8_t Byte;
  char Vt100;
};
constexpr LineDrawing kLineDrawing[] = {
    {0xB3, 'x'}, {0xB4, 'u'}, {0xB5, 'u'}, {0xB6, 'u'}, {0xB7, 'k'}, {0xB8, 'k'}, {0xB9, 'u'},
    {0xBA, 'x'}, {0xBB, 'k'}, {0xBC, 'j'}, {0xBD, 'j'}, {0xBE, 'j'}, {0xBF, 'k'}, {0xC0, 'm'},
    {0xC1, 'v'}, {0xC2, 'w'}, {0xC3, 't'}, {0xC4, 'q'}, {0xC5, 'n'}, {0xC6, 't'}, {0xC7, 't'},
    {0xC8, 'm'}, {0xC9, 'l'}, {0xCA, 'v'}, {0xCB, 'w'}, {0xCC, 't'}, {0xCD, 'q'}, {0xCE, 'n'},
    {0xCF, 'v'}, {0xD0, 'v'}, {0xD1, 'w'}, {0xD2, 'w'}, {0xD3, 'm'}, {0xD4, 'm'}, {0xD5, 'l'},
    {0xD6, 'l'}, {0xD7, 'n'}, {0xD8, 'n'}, {0xD9, 'j'}, {0xDA, 'l'}, {0xB0, 'a'}, {0xB1, 'a'},
    {0xB2, 'a'}, {0xDB, '0'},                                                      // blocks
    {0x18, '-'}, {0x19, '.'}, {0x1A, '+'}, {0x1B, ','},                            // arrows
    {0x1E, '-'}, {0x1F, '.'}, {0x10, '+'}, {0x11, ','},                            // triangles
    {0x04, '`'}, {0x07, '~'}, {0xF9, '~'}, {0xFA, '~'}, {0xF8, 'f'}, {0xF1, 'g'},  // symbols
    {0xF3, 'y'}, {0xF2, 'z'}, {0xE3, '{'}, {0x9C, '}'},
};

char AsciiOf(std::uint8_t byte) {
  if (byte < 0x20) return kAsciiLow[byte];
  if (byte >= 0x80) return kAsciiHigh[byte - 0x80U];
  return byte == 0x7F ? kHouseAscii : static_cast<char>(byte);
}

// The terminal's character for a VT100 line-drawing one, or 0 when acsc has none.
char TerminalLineDrawing(std::string_view acsc, char vt100) {
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2)
    if (acsc[i] == vt100) return acsc[i + 1];
  return 0;
}

// A locale's bytes are taken only when they are printable: one byte below
// 20h or DEL would move the cursor instead of showing the character.
bool Printable(const std::string& bytes) {
  if (bytes.empty()) return false;
  if (bytes.size() > 1) return true;
  auto b = static_cast<unsigned char>(bytes[0]);
  return b >= 0x20 && b != 0x7F && !(b >= 0x80 && b < 0xA0);
}

Glyph NarrowGlyph(std::uint8_t byte, const Encoder& encode, std::string_view acsc) {
  if (byte >= 0x20 && byte < 0x7F) return {std::string(1, static_cast<char>(byte)), false};
  if (byte != 0x00 && encode) {
    std::optional<std::string> bytes = encode(Cp437ToUnicode(byte));
    if (bytes && Printable(*bytes)) return {*bytes, false};
  }
  for (const LineDrawing& l : kLineDrawing) {
    if (l.Byte != byte) continue;
    if (char c = TerminalLineDrawing(acsc, l.Vt100); c != 0) return {std::string(1, c), true};
  }
  return {std::string(1, AsciiOf(byte)), false};
}

}  // namespace

const GlyphTable& Utf8Glyphs() {
  static const GlyphTable glyphs = [] {
    GlyphTable table;
    for (std::size_t byte = 0; byte < table.size(); ++byte)
      AppendUtf8(table[byte].Text, Cp437ToUnicode(static_cast<std::uint8_t>(byte)));
    return table;
  }();
  return glyphs;
}

GlyphTable NarrowGlyphs(const Encoder& encode, std::string_view acsc) {
  GlyphTable table;
  for (std::size_t byte = 0; byte < table.size(); ++byte)
    table[byte] = NarrowGlyph(static_cast<std::uint8_t>(byte), encode, acsc);
  return table;
}

}  // namespace platform
