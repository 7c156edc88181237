// Showing a file read-only in a viewer window, and choosing between the
// editor and the viewer for a file the operator wants to edit.
#pragma once
#include <cstdint>
#include <string>

// The largest file an editor window takes; a larger one is offered to the viewer.
inline constexpr std::uintmax_t kMaxEditFileSize = 65519;

// Opens a viewer window on fileName (decoded by shift; 0: as it is) with the
// wait box up during the copy; the window goes on the desktop, and all
// viewer windows re-stack. A line break in title is "\r\x03". When there is
// nothing to show, an error box says title / " not found"; when the
// temporary copy cannot be made or written, title / "Error writing" and the
// copy's name; a copy given up because the program is ending shows
// nothing. True when the window opened.
bool ShowFile(const std::string& title, const std::string& fileName, std::uint8_t shift);

// Opens fileName (cut to 79 characters) in an editor window when it is
// smaller than 65520 bytes; a larger file brings the question whether to use
// the viewer; a file that cannot be opened gives "Error reading" / name.
void OpenFileForEdit(const std::string& fileName);
