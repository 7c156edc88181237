#include "app/video_modes.h"

#include "app/standard_boxes.h"
#include "core/program_state.h"
#include "platform/video_mode.h"
#include "tv/check_menu_bar.h"
#include "tv/program.h"
#include "tv/screen.h"

namespace {

// The video commands are the mode word with bit 15 set.
constexpr std::uint16_t kVideoCommandBit = 0x8000;

// The screen in mode, as far as the terminal can show it; true when the mode
// reads back as asked.
bool SetVideoMode(std::uint16_t mode) {
  TScreen::SetCrtMode(platform::FixCrtMode(mode));
  return TScreen::ScreenMode == mode;
}

}  // namespace

bool SetScreenMode(std::uint16_t mode) {
  std::uint16_t old = TScreen::ScreenMode;
  bool ok = SetVideoMode(mode);
  if (!ok && TScreen::ScreenMode != old) SetVideoMode(old);
  if (TProgram* app = TProgram::Application) {
    app->ChangeBounds(TRect(0, 0, TScreen::ScreenWidth, TScreen::ScreenHeight));
    app->Redraw();
  }
  return ok;
}

bool SelectVideoMode(std::uint16_t mode, TCheckMenuBar* bar,
                     const std::function<void()>& locateTermScreen) {
  if (mode == TScreen::ScreenMode) return false;
  if (bar != nullptr)
    bar->ClearCheck(static_cast<std::uint16_t>(Config.VideoMode | kVideoCommandBit));
  bool ok = SetScreenMode(mode);
  RefreshFlags = kRefreshMenuBar | kRefreshStatusLine;
  if (locateTermScreen) locateTermScreen();
  if (ok)
    Config.VideoMode = mode;
  else
    ShowVideoModeError();
  return true;
}
