// A set of commands 0..255 (the ones that can be disabled).
#pragma once
#include <bitset>
#include <cstdint>

class TCommandSet {
 public:
  TCommandSet() = default;
  // All 256 commands enabled.
  static TCommandSet All() { TCommandSet s; s.bits_.set(); return s; }
  bool Has(std::uint16_t cmd) const { return cmd > 255 || bits_.test(cmd); }
  void Enable(std::uint16_t cmd) { if (cmd <= 255) bits_.set(cmd); }
  void Disable(std::uint16_t cmd) { if (cmd <= 255) bits_.reset(cmd); }
  friend bool operator==(const TCommandSet&, const TCommandSet&) = default;

 private:
  std::bitset<256> bits_;
};
