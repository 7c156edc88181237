// The basic build's menu bar: the first menu, File, Edit, Options and Window,
// then History and Exit on the bar itself.
#pragma once
#include "tv/check_menu_bar.h"
#include "tv/objects.h"

// The bar over the whole first row of screen (the clock, inserted after it,
// covers its last nine columns). Every check entry starts unmarked.
TCheckMenuBar* BuildBasicMenuBar(const TRect& screen);

// Marks the entries of the settings in force: the COM mode, the saver and
// the video command of Config.VideoMode.
void SetBasicRadioChecks(TCheckMenuBar& bar);
