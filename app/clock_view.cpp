#include "app/clock_view.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/idle_timers.h"
#include "platform/memory.h"
#include "tv/event_queue.h"

std::string FreeMemoryText(std::uint64_t bytes, std::size_t width) {
  std::string text = std::to_string(bytes);
  // Each division drops the remainder: 1048576 at width 4 becomes 1024K, still five characters,
  // then 1M.
  for (const char* unit = "KMGTPE"; text.size() > width && *unit != '\0'; ++unit) {
    bytes /= 1024;
    text = std::to_string(bytes) + *unit;
  }
  return text;
}

TClockView::TClockView(const TRect& bounds, bool showTime) : TView(bounds), ShowTime(showTime) {}

void TClockView::Draw() {
  auto color = static_cast<std::uint8_t>(GetColor(2));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.x);
  b.MoveStr(0, Text, color);
  WriteLine(0, 0, Size.x, 1, b);
}

std::string TClockView::FormatTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second) {
  char text[24];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned{hour}, unsigned{minute},
                unsigned{second});
  return text;
}

void TClockView::Update() {
  platform::Clock* clock = TEventQueue::Clock();
  if (clock == nullptr) return;
  platform::TimeOfDay now = clock->Time();
  auto second = static_cast<std::uint16_t>(now.Second);
  // The difference wraps in 16 bits: 59 to 0 gives 65477 and passes. The initial 0xFFFF gives at
  // least 1, even at second 0.
  if (static_cast<std::uint16_t>(second - LastTime.Sec) < Interval) return;
  LastTime.Hour = static_cast<std::uint16_t>(now.Hour);
  LastTime.Min = static_cast<std::uint16_t>(now.Minute);
  LastTime.Sec = second;
  const auto width = std::min(static_cast<std::size_t>(std::max(Size.x, 1)), kMaxText);
  Text = ShowTime ? FormatTime(LastTime.Hour, LastTime.Min, LastTime.Sec)
                  : FreeMemoryText(platform::AvailableMemory(), width);
  // FormatTime can be overridden, so its result is cut here too.
  Text.resize(std::min(Text.size(), kMaxText));
  DrawView();
}

void TClockView::ToggleMode() { ShowTime = !ShowTime; }

int TClockView::MillisToNextUpdate() const {
  platform::Clock* clock = TEventQueue::Clock();
  return clock != nullptr ? MillisToNextSecond(clock->Time()) : -1;
}
