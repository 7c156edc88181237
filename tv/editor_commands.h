// The editor's command numbers: search commands that menus may issue, the
// editing commands that the editor's keys become, and the broadcast a file
// editor sends when its file name changed.
#pragma once
#include <cstdint>

enum : std::uint16_t {
  // Below 256, so they are disabled while no editor is active.
  cmFind = 82,
  cmReplace = 83,
  cmSearchAgain = 84,

  cmCharLeft = 500,
  cmCharRight = 501,
  cmWordLeft = 502,
  cmWordRight = 503,
  cmLineStart = 504,
  cmLineEnd = 505,
  cmLineUp = 506,
  cmLineDown = 507,
  cmPageUp = 508,
  cmPageDown = 509,
  cmTextStart = 510,
  cmTextEnd = 511,
  cmNewLine = 512,
  cmBackSpace = 513,
  cmDelChar = 514,
  cmDelWord = 515,
  cmDelStart = 516,
  cmDelEnd = 517,
  cmDelLine = 518,
  cmInsMode = 519,
  cmIndentMode = 522,
  // Broadcast to the editor's owner; infoPtr is the editor.
  cmUpdateTitle = 524,
};
