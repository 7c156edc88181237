// The commands of the file dialogs: the results a dialog ends with and the
// broadcasts its views exchange.
#pragma once
#include <cstdint>

enum : std::uint16_t {
  cmFileOpen = 800,     // the Open button: ends the dialog after validation
  cmFileReplace = 801,  // the Replace button: ends the dialog after validation
  cmFileClear = 802,    // the Clear (Erase) button: ends the dialog without validation
  cmFileInit = 803,     // validation of a start pattern given by SetData
  cmChangeDir = 804,    // a directory tree line was chosen; infoPtr its TDirEntry
  // Broadcast by a file list with infoPtr the focused TSearchRec, or null
  // when the list is empty.
  cmFileFocused = 806,
  // Broadcast by a file list with infoPtr the chosen TSearchRec.
  cmFileDoubleClicked = 807,
};
