/*
 * Keeps a buffer of character cells that views write into and that Flush copies to the attached
 * terminal. Installing a device, setting a mode or a terminal resize all lead through
 * FitToTerminal to Size, which makes a new blank buffer, so the views have to draw again
 * afterwards. Buffer and terminal may differ in size; Flush sends the part they share.
 */
#include "tv/screen.h"

#include <algorithm>

#include "platform/video_mode.h"

using platform::Cell;

platform::Screen* TScreen::Device_ = nullptr;
std::vector<Cell> TScreen::Buffer_;
bool TScreen::ModeSet_ = false;
bool TScreen::ClearOutside_ = false;
bool TScreen::CursorOff = false;
bool TScreen::ViewsHeld = false;
int TScreen::CursorX_ = -1;
int TScreen::CursorY_ = -1;
platform::CursorShape TScreen::CursorShape_ = platform::CursorShape::Hidden;
int TScreen::ScreenWidth = 80;
int TScreen::ScreenHeight = 25;
std::uint16_t TScreen::ScreenMode = 0x0003;
std::uint16_t TScreen::StartupMode = 0xFFFF;

namespace {
// The widest screen a view can fill with one draw buffer.
constexpr int kMaxColumns = 256;
constexpr int kMaxRows = 255;
// The screen is never narrower than this, whatever the terminal.
constexpr int kMinColumns = 80;
}  // namespace

void TScreen::Size(int width, int height) {
  ScreenWidth = std::clamp(width, 1, kMaxColumns);
  ScreenHeight = std::clamp(height, 1, kMaxRows);
  // Cells lie row by row, cell (x, y) at y * ScreenWidth + x, so old contents would not fit a new
  // width and are dropped.
  Buffer_.assign(static_cast<size_t>(ScreenWidth * ScreenHeight), platform::MakeCell(' ', 0x07));
  ClearOutside_ = true;
}

// After the screen got smaller, the terminal's cells beyond it still show
// what the larger screen had there: they go blank once.
void TScreen::ClearOutside() {
  ClearOutside_ = false;
  const int rows = Device_->Rows(), cols = Device_->Columns();
  if (rows <= ScreenHeight && cols <= ScreenWidth) return;
  const std::vector<Cell> blank(static_cast<size_t>(cols), platform::MakeCell(' ', 0x07));
  for (int y = 0; y < rows; ++y) {
    // Rows of the screen are blanked to its right, rows below it entirely. With a 256 by 25 screen
    // on a terminal of 300 by 50, rows 0 to 24 start at column 256 and rows 25 to 49 at 0.
    const int from = y < ScreenHeight ? ScreenWidth : 0;
    if (from < cols) Device_->WriteCells(y, from, blank.data(), cols - from);
  }
}

std::uint16_t TScreen::GetCrtMode() {
  int rows = Device_ != nullptr ? Device_->Rows() : 25;
  return platform::ModeOfRows(rows);
}

void TScreen::Install(platform::Screen* device) {
  Device_ = device;
  ModeSet_ = false;
  ScreenMode = GetCrtMode();
  FitToTerminal();
}

void TScreen::Uninstall() { Device_ = nullptr; }

bool TScreen::SetCrtMode(std::uint16_t mode) {
  mode = platform::FixCrtMode(mode);
  if (!platform::IsTableMode(mode) || Device_ == nullptr) return false;
  ScreenMode = mode;
  ModeSet_ = true;
  FitToTerminal();
  return true;
}

void TScreen::TerminalResized() {
  if (Device_ == nullptr) return;
  // A mode chosen through SetCrtMode survives the resize; otherwise the mode follows the
  // terminal's rows.
  if (!ModeSet_) ScreenMode = GetCrtMode();
  FitToTerminal();
}

void TScreen::FitToTerminal() {
  int rows = Device_->Rows();
  // A mode of 50 rows on a terminal of 40 gives 40, and ScreenMode stays as set, so a later,
  // taller terminal can show all 50.
  if (ModeSet_) rows = std::min(rows, platform::RowsOfMode(ScreenMode));
  Size(std::max(Device_->Columns(), kMinColumns), rows);
}

void TScreen::Write(int x, int y, const Cell* cells, int count, bool shadowed) {
  if (y < 0 || y >= ScreenHeight) return;
  for (int i = 0; i < count; ++i) {
    int cx = x + i;
    // Cells left or right of the screen are skipped one by one, so a run starting at x = -2 still
    // shows from its third cell.
    if (cx < 0 || cx >= ScreenWidth) continue;
    Cell c = cells[i];
    // A shadow keeps the character and replaces only its attribute.
    if (shadowed) c = platform::MakeCell(platform::CellChar(c), 0x08);
    Buffer_[static_cast<size_t>(y * ScreenWidth + cx)] = c;
  }
}

Cell TScreen::At(int x, int y) {
  if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return 0;
  return Buffer_[static_cast<size_t>(y * ScreenWidth + x)];
}

void TScreen::SetCursor(int x, int y, platform::CursorShape shape) {
  CursorX_ = x;
  CursorY_ = y;
  CursorShape_ = shape;
}

void TScreen::Flush() {
  if (Device_ == nullptr) return;
  if (ClearOutside_) ClearOutside();
  // The screen can be wider than the terminal: at 60 columns the buffer still has 80, and the last
  // 20 are not sent.
  int rows = std::min(ScreenHeight, Device_->Rows());
  int cols = std::min(ScreenWidth, Device_->Columns());
  for (int y = 0; y < rows; ++y)
    Device_->WriteCells(y, 0, &Buffer_[static_cast<size_t>(y * ScreenWidth)], cols);
  // UpdateCursor passes -1 to hide the cursor; a position beyond the cells sent hides it too.
  bool inside = !CursorOff && CursorX_ >= 0 && CursorY_ >= 0 && CursorX_ < cols && CursorY_ < rows;
  Device_->SetCursorShape(inside ? CursorShape_ : platform::CursorShape::Hidden);
  if (inside) Device_->SetCursor(CursorY_, CursorX_);
  Device_->Flush();
}

void TScreen::Beep() {
  if (Device_ != nullptr) Device_->Beep();
}

void TScreen::SetKeypadTransmit(bool on) {
  if (Device_ != nullptr) Device_->SetKeypadTransmit(on);
}
