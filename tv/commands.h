// The framework's command numbers. Commands 0..255 can be disabled; higher ones never are.
#pragma once
#include <cstdint>

enum : std::uint16_t {
  cmValid = 0,
  cmQuit = 1,
  cmError = 2,
  cmMenu = 3,
  cmClose = 4,
  cmZoom = 5,
  cmResize = 6,
  cmNext = 7,
  cmPrev = 8,
  cmHelp = 9,
  cmOK = 10,
  cmCancel = 11,
  cmYes = 12,
  cmNo = 13,
  cmDefault = 14,
  cmCut = 20,
  cmCopy = 21,
  cmPaste = 22,
  cmUndo = 23,
  cmClear = 24,
  cmTile = 25,
  cmCascade = 26,
  cmNew = 30,
  cmOpen = 31,
  cmSave = 32,
  cmSaveAs = 33,
  cmSaveAll = 34,
  cmChDir = 35,
  cmDosShell = 36,
  cmCloseAll = 37,
  // Broadcasts.
  cmReceivedFocus = 50,
  cmReleasedFocus = 51,
  cmCommandSetChanged = 52,
  cmScrollBarChanged = 53,
  cmScrollBarClicked = 54,
  cmSelectWindowNum = 55,
  cmListItemSelected = 56,
  cmRecordHistory = 60,
  // A focused button takes over the default role (cmGrabDefault) and gives it
  // back (cmReleaseDefault); infoPtr is the button.
  cmGrabDefault = 61,
  cmReleaseDefault = 62,
};

// Help contexts.
enum : std::uint16_t { hcNoContext = 0, hcDragging = 1 };
