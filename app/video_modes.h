// Switching the console between its text video modes (25 to 50 lines): the
// whole application follows the new screen size, and the menu commands keep
// the chosen mode in the settings.
#pragma once
#include <cstdint>
#include <functional>

class TCheckMenuBar;

// Sets mode (a mode word, see platform/video_mode.h) and resizes the
// application, its desktop and windows to the screen. The mode counts as set
// only when it reads back unchanged; otherwise the previous mode is restored
// and the result is false.
bool SetScreenMode(std::uint16_t mode);

// The handler of the video menu commands (command & 7FFFh is the mode). For
// the mode in force nothing happens and the result is false (the command is
// not used). Otherwise: the check mark of Config.VideoMode's entry goes off,
// the mode is set, RefreshFlags := 3 (new bars with the marks of the
// settings), locateTermScreen is called to fit the terminal screen view to its
// window again, and then Config.VideoMode := mode on success, or
// "Videomode not availible!" is shown; the result is true (the command is done).
bool SelectVideoMode(std::uint16_t mode, TCheckMenuBar* bar,
                     const std::function<void()>& locateTermScreen = nullptr);
