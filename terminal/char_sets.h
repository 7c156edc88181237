// The character sets a host can designate as G0 or G1: the glyph (code page
// 437) shown for each received code. Sets 0 and 1 show every code as itself;
// set 2 is the line-drawing set; set 3 is the whole DEC special graphics set
// (the line drawing and more), with look-alikes where code page 437 has no
// such glyph; set 4 the United Kingdom set. Codes below 21h and above 7Fh
// are shown as themselves in every set.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kCharSetCount = 5;
constexpr std::uint8_t kLineDrawingSet = 2;
constexpr std::uint8_t kSpecialGraphicsSet = 3;
constexpr std::uint8_t kUnitedKingdomSet = 4;

struct TGlyphEntry {
  std::uint8_t Code;
  std::uint8_t Glyph;
};

// The codes set 2 changes.
inline constexpr TGlyphEntry kLineDrawingGlyphs[] = {
    {'a', 0xB1},  // medium shade
    {'j', 0xD9},  // corner up-left
    {'k', 0xBF},  // corner down-left
    {'l', 0xDA},  // corner down-right
    {'m', 0xC0},  // corner up-right
    {'n', 0xC5},  // cross
    {'q', 0xC4},  // horizontal line
    {'t', 0xC3},  // tee right
    {'u', 0xB4},  // tee left
    {'v', 0xC1},  // tee up
    {'w', 0xC2},  // tee down
    {'x', 0xB3},  // vertical line
};

// What set 3 shows besides the line drawing: every other glyph of the DEC
// special graphics, as code page 437 has it or as its nearest look-alike
// where it has none (the control pictures, the scan lines other than the
// middle one and the not-equal sign).
inline constexpr TGlyphEntry kSpecialGraphicsGlyphs[] = {
    {'_', ' '},   // blank
    {'`', 0x04},  // diamond
    {'b', 0xF9},  // HT picture: a bullet
    {'c', 0xF9},  // FF picture
    {'d', 0xF9},  // CR picture
    {'e', 0xF9},  // LF picture
    {'f', 0xF8},  // degree
    {'g', 0xF1},  // plus or minus
    {'h', 0xF9},  // NL picture
    {'i', 0xF9},  // VT picture
    {'o', 0xDF},  // scan line 1: the upper half block
    {'p', 0xDF},  // scan line 3
    {'r', 0xC4},  // scan line 7: the middle line
    {'s', '_'},   // scan line 9: the low line
    {'y', 0xF3},  // less than or equal
    {'z', 0xF2},  // greater than or equal
    {'{', 0xE3},  // pi
    {'|', 0xD8},  // not equal: a vertical line across a double one
    {'}', 0x9C},  // pound
    {'~', 0xFA},  // centred dot
};

// CharSets[set][code]: the glyph of every byte in every set.
inline constexpr std::array<std::array<std::uint8_t, 256>, kCharSetCount> CharSets = [] {
  std::array<std::array<std::uint8_t, 256>, kCharSetCount> sets{};
  for (auto& set : sets)
    for (std::size_t c = 0; c < 256; ++c) set[c] = static_cast<std::uint8_t>(c);
  for (const TGlyphEntry& e : kLineDrawingGlyphs) sets[kLineDrawingSet][e.Code] = e.Glyph;
  sets[kSpecialGraphicsSet] = sets[kLineDrawingSet];
  for (const TGlyphEntry& e : kSpecialGraphicsGlyphs) sets[kSpecialGraphicsSet][e.Code] = e.Glyph;
  sets[kUnitedKingdomSet]['#'] = 0x9C;  // pound
  return sets;
}();

// The filler cell after each character of a double-width row: a horizontal
// line after the line-drawing characters that reach the right edge of their
// cell (l m n q t v w in sets 2 and 3), and the scan line itself after a
// scan line of set 3, so lines stay joined; a space otherwise.
inline constexpr std::array<std::array<std::uint8_t, 256>, kCharSetCount> WideFillers = [] {
  std::array<std::array<std::uint8_t, 256>, kCharSetCount> fillers{};
  for (auto& set : fillers) set.fill(' ');
  for (std::uint8_t c : {'l', 'm', 'n', 'q', 't', 'v', 'w'})
    fillers[kLineDrawingSet][c] = fillers[kSpecialGraphicsSet][c] = 0xC4;
  for (std::uint8_t c : {'o', 'p', 'r', 's'})
    fillers[kSpecialGraphicsSet][c] = CharSets[kSpecialGraphicsSet][c];
  return fillers;
}();
