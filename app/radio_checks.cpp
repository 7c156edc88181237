#include "app/radio_checks.h"

#include <cstdint>

#include "core/program_state.h"
#include "tv/check_menu_bar.h"

namespace {

// The video commands are the screen mode with bit 15 set.
constexpr std::uint16_t kVideoCommandBit = 0x8000;

}  // namespace

void SetRadioChecks(TCheckMenuBar& bar) {
  bar.SetCheck(Config.ComMode);
  bar.SetCheck(Config.SaverChoice);
  bar.SetCheck(Config.ColumnChoice);
  bar.SetCheck(static_cast<std::uint16_t>(Config.VideoMode | kVideoCommandBit));
}
