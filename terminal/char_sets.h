// The three character sets a host can designate as G0 or G1: the glyph
// (code page 437) shown for each received code. Sets 0 and 1 show every code
// as itself; set 2 is the line-drawing set. Codes below 21h and above 7Fh are
// shown as themselves in every set.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kCharSetCount = 3;
constexpr std::uint8_t kLineDrawingSet = 2;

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

// CharSets[set][code]: the glyph of every byte in every set.
inline constexpr std::array<std::array<std::uint8_t, 256>, kCharSetCount> CharSets = [] {
  std::array<std::array<std::uint8_t, 256>, kCharSetCount> sets{};
  for (auto& set : sets)
    for (std::size_t c = 0; c < 256; ++c) set[c] = static_cast<std::uint8_t>(c);
  for (const TGlyphEntry& e : kLineDrawingGlyphs) sets[kLineDrawingSet][e.Code] = e.Glyph;
  return sets;
}();

// The filler cell after each character of a double-width row: a horizontal
// line after the line-drawing characters that reach the right edge of their
// cell (l m n q t v w in set 2), so lines stay joined; a space otherwise.
inline constexpr std::array<std::array<std::uint8_t, 256>, kCharSetCount> WideFillers = [] {
  std::array<std::array<std::uint8_t, 256>, kCharSetCount> fillers{};
  for (auto& set : fillers) set.fill(' ');
  for (std::uint8_t c : {'l', 'm', 'n', 'q', 't', 'v', 'w'}) fillers[kLineDrawingSet][c] = 0xC4;
  return fillers;
}();
