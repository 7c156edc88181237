// A set of commands 0..255 (the ones that can be disabled).
#pragma once
#include <bitset>
#include <cstdint>
#include <initializer_list>

#include "tv/commands.h"

class TCommandSet {
 public:
  TCommandSet() = default;
  // All 256 commands enabled.
  static TCommandSet All() {
    TCommandSet s;
    s.bits_.set();
    return s;
  }
  // The set a program starts with: all but the window commands (close, zoom,
  // resize, next, previous), which a window enables while it is selected.
  static TCommandSet Initial() {
    TCommandSet s = All();
    for (std::uint16_t cmd : {cmClose, cmZoom, cmResize, cmNext, cmPrev}) s.Disable(cmd);
    return s;
  }
  bool Has(std::uint16_t cmd) const { return cmd > 255 || bits_.test(cmd); }
  void Enable(std::uint16_t cmd) {
    if (cmd <= 255) bits_.set(cmd);
  }
  void Disable(std::uint16_t cmd) {
    if (cmd <= 255) bits_.reset(cmd);
  }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::bitset<256> bits_;
};
