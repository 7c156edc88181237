// The application palettes: colour, black-and-white and monochrome. Entries
// (1-based): 1 desktop background; 2-7 menus and status line (normal,
// disabled, shortcut, selected, selected disabled, selected shortcut);
// 8-15 blue window, 16-23 cyan window, 24-31 grey window (frame passive,
// frame active, frame icon, scroll-bar page, scroll-bar controls, scroller
// normal text, scroller selected text, reserved); 32-63 grey dialog (frame
// passive, active, icon, scroll-bar page, controls, static text, label normal,
// label selected, label shortcut, button normal, default, selected, disabled,
// shortcut, shadow, cluster normal, selected, shortcut, input line normal,
// selected, arrows, history arrow, history sides, history window scroll-bar
// page, controls, list viewer normal, focused, selected, divider, info pane,
// cluster disabled, reserved).
#pragma once
#include "tv/palette.h"

// The entries of the application palettes that the window palettes map to:
// the first of the cyan window's eight, and places within a window's eight.
constexpr int kCyanWindowEntries = 16;
constexpr int kWindowFramePassive = 0, kWindowFrameActive = 1, kWindowFrameIcon = 2,
              kWindowScrollerText = 5;

const TPalette& AppColorPalette();
const TPalette& AppBlackWhitePalette();
const TPalette& AppMonochromePalette();
