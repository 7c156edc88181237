// Message boxes: a small modal dialog with a title by kind, a text (03h
// centres a line, 0Dh starts one) and a row of buttons; the result is the
// command of the button pressed, or cmCancel for Esc.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "tv/objects.h"

class TDialog;

// The kind in the low bits chooses the title; the button bits add the buttons
// in the order Yes, No, OK, Cancel.
enum : std::uint16_t {
  mfWarning = 0x0000,
  mfError = 0x0001,
  mfInformation = 0x0002,
  mfConfirmation = 0x0003,
  mfYesButton = 0x0100,
  mfNoButton = 0x0200,
  mfOKButton = 0x0400,
  mfCancelButton = 0x0800,
  // The No button is the default one and focused (otherwise the first is).
  mfNoDefault = 0x1000,
  mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
  mfOKCancel = mfOKButton | mfCancelButton,
};

// A 40 x 9 box centred on the desktop, run modally; cmCancel without an application.
std::uint16_t MessageBox(const std::string& text, std::uint16_t options);
// The same box with bounds in the desktop's coordinates.
std::uint16_t MessageBoxRect(const TRect& bounds, const std::string& text, std::uint16_t options);
// Builds the box without running it: the text at (3, 2, width - 2, height - 3),
// buttons 10 x 2 two cells apart centred in the row above the bottom frame,
// the first of them (No with mfNoDefault) the default one and focused.
TDialog* MakeMessageBox(const TRect& bounds, const std::string& text, std::uint16_t options);
// A text of lines each centred in the box: 03h before every line, 0Dh between them.
// CentredLines({"File", "not found"}) is "\x03File\r\x03not found".
std::string CentredLines(std::initializer_list<std::string_view> lines);
