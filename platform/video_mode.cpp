#include "platform/video_mode.h"

namespace platform {

namespace {

// The high byte of a mode word (font and scan-line bits) and the rows it shows.
struct ModeRows {
  std::uint8_t HighByte;
  int Rows;
};

constexpr ModeRows kModes[] = {
    {0x00, 25}, {0x02, 28}, {0x20, 30}, {0x22, 34}, {0x11, 43}, {0x01, 50}, {0x21, 60},
};

constexpr int kDefaultRows = 25;

}  // namespace

bool IsTableMode(std::uint16_t mode) {
  for (const ModeRows& m : kModes) {
    if (m.HighByte == mode >> 8) return true;
  }
  return false;
}

int RowsOfMode(std::uint16_t mode) {
  for (const ModeRows& m : kModes) {
    if (m.HighByte == mode >> 8) return m.Rows;
  }
  return kDefaultRows;
}

std::uint16_t ModeOfRows(int rows, std::uint8_t biosMode) {
  for (const ModeRows& m : kModes) {
    if (m.Rows == rows) return static_cast<std::uint16_t>(m.HighByte << 8 | biosMode);
  }
  return biosMode;
}

std::uint16_t FixCrtMode(std::uint16_t mode) {
  std::uint8_t bios = mode & 0xFF;
  return bios == 0x07 || bios == 0x03 || bios == 0x02 ? mode : 0x0003;
}

}  // namespace platform
