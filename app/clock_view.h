// TClockView: the clock in the top right corner of the screen; it shows the
// time of day or, after ToggleMode, the free memory, and redraws once each
// time the second changes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "tv/view.h"

// A date and time as six words; 0xFFFF in every field means "never set".
struct TDateTime {
  std::uint16_t Year = 0xFFFF, Month = 0xFFFF, Day = 0xFFFF;
  std::uint16_t Hour = 0xFFFF, Min = 0xFFFF, Sec = 0xFFFF;
};

// The free memory in at most width characters: the number of bytes when it
// fits, otherwise whole kilobytes, megabytes, ... (units of 1024) with the
// unit's letter after the number ("16777216K" for 16 GiB in nine columns).
std::string FreeMemoryText(std::uint64_t bytes, std::size_t width);

class TClockView : public TView {
 public:
  static constexpr std::size_t kMaxText = 10;

  TClockView(const TRect& bounds, bool showTime);

  // The row in colour index 2 (the menu bar's normal text) with Text from column 0.
  void Draw() override;
  // "hh:mm:ss", each part with a leading zero to two digits.
  virtual std::string FormatTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second);
  // Reads the time of day; when the second moved on by Interval or more
  // (modulo 65536) since the last redraw, takes the new time or free memory
  // into Text and redraws. The first call always redraws.
  virtual void Update();
  // Switches between time and free memory; the next redraw shows the other.
  void ToggleMode();
  // Milliseconds until the next second begins, when Update has work again;
  // -1 without a clock.
  int MillisToNextUpdate() const;

  std::uint8_t Interval = 1;
  bool ShowTime;
  // Only Hour, Min and Sec are kept up to date.
  TDateTime LastTime;
  // At most kMaxText characters.
  std::string Text;
};
