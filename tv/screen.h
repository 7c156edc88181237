// TScreen: the program's screen buffer of cells, its size and video mode, and
// the hand-over of changed rows and the cursor to the terminal.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/cell.h"
#include "platform/screen.h"

class TScreen {
 public:
  // Attaches the terminal and sizes the screen to it (the mode found is the
  // one the terminal's rows are recognised as).
  static void Install(platform::Screen* device);
  static void Uninstall();
  static platform::Screen* Device() { return Device_; }
  // False when the terminal has no colours (see platform::Screen).
  static bool HasColors() { return Device_ == nullptr || Device_->HasColors(); }

  // Sets a text mode: true when it is one of the table's modes. The screen
  // is then as wide as the terminal (at least 80 columns) and as high as the
  // mode, cut to the terminal's rows when they are fewer; the mode stays the
  // one set whatever part of it the terminal shows.
  static bool SetCrtMode(std::uint16_t mode);
  // The terminal changed size: the screen takes its width (at least 80
  // columns) and, in a set mode, the mode's rows as far as the terminal has
  // them; without a set mode its rows, and the mode is the one they are
  // recognised as.
  static void TerminalResized();
  // Mode, columns and rows as the terminal shows them now.
  static std::uint16_t GetCrtMode();

  static void Write(int x, int y, const platform::Cell* cells, int count, bool shadowed);
  static platform::Cell At(int x, int y);
  static void SetCursor(int x, int y, platform::CursorShape shape);
  // Sends the buffer to the terminal and flushes it; after a change of size,
  // the terminal's cells outside the screen are blanked first.
  static void Flush();
  static void Beep();
  // Keypad-transmit mode of the terminal (see platform::Screen).
  static void SetKeypadTransmit(bool on);

  // While set, the cursor stays hidden wherever the views put it (a screen
  // saver has the screen).
  static bool CursorOff;
  // While set, what the views draw does not reach the buffer: a screen saver
  // has the screen, and whoever clears the flag redraws the views.
  static bool ViewsHeld;

  static int ScreenWidth;
  static int ScreenHeight;
  static std::uint16_t ScreenMode;
  static std::uint16_t StartupMode;

 private:
  static void Size(int width, int height);
  // Sizes the screen to the terminal by the rule of TerminalResized.
  static void FitToTerminal();
  static platform::Screen* Device_;
  static std::vector<platform::Cell> Buffer_;
  static void ClearOutside();
  static bool ModeSet_;
  static bool ClearOutside_;  // the size changed since the last flush
  static int CursorX_, CursorY_;
  static platform::CursorShape CursorShape_;
};
