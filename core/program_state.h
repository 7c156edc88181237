// The console's program-wide state: the settings record and the flags that
// several subsystems share. The application owns it for the whole run; tests
// start from ResetProgramState().
#pragma once
#include <cstdint>

#include "core/ans_tables.h"
#include "core/config_rec.h"

// Every persistent setting; loaded at start, written at exit.
inline TConfigRec Config;
// Colours of the terminal windows' frames and text (both Config.TermColor).
inline std::uint8_t FrameColor = 0x3E;
inline std::uint8_t TextColor = 0x3E;
// Pause before each transmitted byte, in milliseconds, when flow control is off.
inline std::uint8_t CharDelay = 8;
// XON/XOFF flow control for every opening of the port (start-up option X+).
inline bool XonXoffOption = false;
// Bit 0: rebuild the menu bar; bit 1: rebuild the status line, the terminal
// window title and the menu check marks. The idle cycle acts and clears it.
inline std::uint8_t RefreshFlags = 3;
constexpr std::uint8_t kRefreshMenuBar = 0x01;
constexpr std::uint8_t kRefreshStatusLine = 0x02;
// Escape sequences and most control characters are kept out of the
// scroll-back and the log; toggled by Alt+Space, not saved.
inline bool FilterOn = true;
// The escape-sequence recogniser's tables from KORVELT.ANS.
inline TAnsTables AnsTables;
// The exchange sent ESC ENQ; the idle cycle answers it.
inline bool EnquirySeen = false;
// The line to the exchange is open. While it is down nothing is sent: a
// batch holds at its next line and a typed command stays on its command line.
inline bool LineUp = true;

// Back to the state before start-up (defaults of the configuration).
void ResetProgramState();
