#include "savers/chaotic_saver.h"

#include <string>

#include "core/version_text.h"
#include "savers/banner_font.h"
#include "savers/text_cells.h"

namespace {

constexpr std::uint8_t kNoiseGlyphs[4] = {0x20, 0xDB, 0xDC, 0xDF};
constexpr std::uint8_t kFullBlock = 0xDB;
constexpr int kScanFirst = 1000, kScanEnd = 2000;
constexpr int kCellsPerStep = 7;

std::uint8_t Low(int n) { return static_cast<std::uint8_t>(n & 0x0F); }
std::uint8_t High(int n) { return static_cast<std::uint8_t>(n & 0xF0); }

// A countdown drawn at a colour change: 10000..19999.
int Draw(TRandom& random) { return random.Random(10000) + 10000; }

}  // namespace

void TChaoticSaver::WriteBanner(int startRow) {
  int row = startRow;
  for (const std::string& line : BannerLines(EditionVersionText())) {
    text_cells::Write(row * text_cells::Columns(), line.c_str(), kPlainAttr);
    ++row;
  }
}

void TChaoticSaver::StartColours() {
  // The first Step counts this down to 0 and so changes the colours at once.
  ColourCountdown = 1;
  BannerAttr = 0;
  for (int k = kScanFirst; k < kScanEnd; ++k) {
    platform::Cell cell = text_cells::At(k);
    if (platform::CellChar(cell) == kFullBlock && platform::CellAttr(cell) != 0) {
      BannerAttr = platform::CellAttr(cell);
      break;
    }
  }
  NoiseAttr = static_cast<std::uint8_t>(BannerAttr + 1);
}

void TChaoticSaver::Step(TRandom& random) {
  if (--ColourCountdown <= 0) ChangeColours(random);
  // Each of the seven cells takes two bits of this one number as its glyph index, 14 bits in all.
  int r = random.Random(65535);
  for (int i = 0; i < kCellsPerStep; ++i) {
    NoiseCell(random.Random(text_cells::Count()), r & 3);
    r >>= 2;
  }
}

// Either a new banner colour on the noise's background, or a new noise
// colour (background or foreground) that the banner does not have.
void TChaoticSaver::ChangeColours(TRandom& random) {
  // The accepted draw serves twice: its low bits give the colour and its whole value becomes the
  // next countdown.
  int n = 0;
  if (random.Random(2) == 1) {
    OldBannerAttr = BannerAttr;
    do n = Draw(random);
    while (Low(n) == Low(NoiseAttr));
    BannerAttr = High(NoiseAttr) | Low(n);
  } else {
    do {
      n = Draw(random);
      // Bit 8 chooses the half to replace. For n = 10000 (2710h) it is set, so the background
      // becomes 1 and the foreground stays.
      NoiseAttr = (n & 0x100) ? (High(n) | Low(NoiseAttr)) : (High(NoiseAttr) | Low(n));
    } while (Low(NoiseAttr) == Low(BannerAttr) || Low(NoiseAttr) == OldBannerAttr);
    OldBannerAttr = BannerAttr;
    BannerAttr = High(NoiseAttr) | Low(BannerAttr);
  }
  ColourCountdown = n;
}

void TChaoticSaver::NoiseCell(int k, int glyph) {
  platform::Cell cell = text_cells::At(k);
  std::uint8_t ch = platform::CellChar(cell), attr = platform::CellAttr(cell);
  // A change that kept the banner colour has nothing to recolour; the cell
  // would otherwise stay in this branch, and the screen blank, until the
  // next change.
  if (attr == OldBannerAttr && attr != BannerAttr) {
    text_cells::Put(k, ch, BannerAttr);
  } else if (Low(attr) != Low(BannerAttr) || ch == ' ') {
    text_cells::Put(k, kNoiseGlyphs[glyph], NoiseAttr);
  }
}
