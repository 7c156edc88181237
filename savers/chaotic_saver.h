// The Chaotic saver: coloured block-character noise that fills the screen
// around the banner, whose blocks keep their colour and are recoloured at
// every banner colour change (a change that keeps the banner colour
// recolours nothing, so the noise shows from the first step).
#pragma once
#include <cstdint>

#include "savers/saver_random.h"

class TChaoticSaver {
 public:
  // The console's plain text attribute, in which the banner is written.
  static constexpr std::uint8_t kPlainAttr = 0x07;

  // Writes the banner from column 0 of startRow, row after row.
  static void WriteBanner(int startRow);

  // The colours of a saver start, for every saver: ColourCountdown := 1,
  // BannerAttr := the attribute of the first full block with a non-zero
  // attribute among text cells 1000..1999 (0 without one), NoiseAttr :=
  // BannerAttr + 1. OldBannerAttr stays from the run before.
  void StartColours();
  // One step: the colour countdown, then seven random cells.
  void Step(TRandom& random);

  std::uint8_t BannerAttr = 0;
  std::uint8_t OldBannerAttr = 0;  // 0 at program start
  std::uint8_t NoiseAttr = 0;
  int ColourCountdown = 1;

 private:
  void ChangeColours(TRandom& random);
  void NoiseCell(int k, int glyph);
};
