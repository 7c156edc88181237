// A line of cells that a view fills and then writes with WriteBuf/WriteLine.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/cell.h"

class TDrawBuffer {
 public:
  static constexpr int kMaxWidth = 256;

  // Fills count cells from indent with ch (0: keep) and attr (0: keep).
  void MoveChar(int indent, std::uint8_t ch, std::uint8_t attr, int count);
  // Writes str from indent; attr 0 keeps the attributes. Returns cells written.
  int MoveStr(int indent, std::string_view str, std::uint8_t attr);
  // Writes str with "~" toggling between the low and high byte of attrs.
  int MoveCStr(int indent, std::string_view str, std::uint16_t attrs);
  void PutChar(int indent, std::uint8_t ch);
  void PutAttribute(int indent, std::uint8_t attr);

  const platform::Cell* Data() const { return cells_.data(); }
  platform::Cell At(int i) const { return cells_[static_cast<size_t>(i)]; }

 private:
  std::array<platform::Cell, kMaxWidth> cells_{};
};

// Number of visible cells in a "~"-marked text.
int CStrLen(std::string_view str);
