// TDeskTop: the area between the menu bar and the status line holding the
// windows, over a patterned background; it tiles and cascades them.
#pragma once
#include "tv/group.h"

class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, std::uint8_t pattern);
  void Draw() override;
  const TPalette& GetPalette() const override;
  std::uint8_t Pattern;
};

class TDeskTop : public TGroup {
 public:
  explicit TDeskTop(const TRect& bounds);
  void Cascade(const TRect& r);
  void Tile(const TRect& r);
  void HandleEvent(TEvent& event) override;
  virtual void TileError() {}

  TBackground* Background = nullptr;
  bool TileColumnsFirst = false;
  static constexpr std::uint8_t kDefaultBkgrnd = 0xB0;  // light shade
  // Tiles smaller than this are refused.
  static constexpr int kMinTileWidth = 16;
  static constexpr int kMinTileHeight = 4;
};
