/*
 * Keeps three static palettes, built on the first call, and hands out a reference that stays valid
 * afterwards.
 */
#include "terminal/term_palette.h"

#include "tv/window.h"

const TPalette& TermWindowPalette(std::int16_t choice) {
  // The length 28 is passed because the strings hold zero bytes, where a plain C string would end.
  static const TPalette palettes[] = {
      TPalette("\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"
               "\0\0\0\0\0\0\0\0\0\0"
               "\x52\x53\x54\x55\x56\x57\x58\x59\x5A\x5B",
               28),
      TPalette("\x10\x11\x12\x13\x14\x15\x16\x17"
               "\0\0\0\0\0\0\0\0\0\0"
               "\x72\x73\x74\x67\x5D\x77\x78\x79\x7A\x7B",
               28),
      TPalette("\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F"
               "\0\0\0\0\0\0\0\0\0\0"
               "\x32\x33\x34\x35\x36\x37\x38\x39\x3A\x3B",
               28),
  };
  return palettes[choice >= wpBlueWindow && choice <= wpGrayWindow ? choice : 0];
}
