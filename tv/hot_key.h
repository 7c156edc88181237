// Hot keys of "~x~" texts of dialog controls: whether a key press calls the
// control (Alt+letter, or the plain letter while the owner post-processes).
#pragma once
#include <string>

#include "tv/view.h"

// True when key selects the hot letter of text for view: its Alt code in any
// phase, or the letter itself (either case) when view's owner is in its
// post-process phase. A text without a hot letter matches nothing.
bool HotKeyPressed(const TView& view, const KeyDownEvent& key, const std::string& text);
