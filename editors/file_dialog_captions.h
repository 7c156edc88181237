// The captions of the program's file dialog buttons and the option word that
// chooses which buttons it has. Callers set the captions before they create
// the dialog; each is used up to 16 characters.
#pragma once
#include <cstdint>
#include <string>

extern std::string OkCaption;       // start "O~K~     ", command cmOK
extern std::string OpenCaption;     // start "~O~pen   ", command 800
extern std::string CancelCaption;   // start "~C~ancel ", command cmCancel
extern std::string EraseCaption;    // start "~E~rase  ", command 802
extern std::string ReplaceCaption;  // start "~R~eplace", command 801
extern std::string HelpCaption;     // start "~H~elp   ", command cmHelp

constexpr std::size_t kCaptionMax = 16;

// Option word bits. The Cancel button is always there.
enum : std::uint16_t {
  fdxOpenButton = 0x0001,
  fdxOKButton = 0x0002,
  fdxReplaceButton = 0x0004,
  fdxEraseButton = 0x0008,
  fdxHelpButton = 0x0010,
  fdxNoLoadDir = 0x0100,  // the constructor does not read the directory
};
