// The check marks of the menu bar's four radio groups: the COM mode, the
// screen saver, the column width and the video mode of the settings.
#pragma once

class TCheckMenuBar;

// Marks the entries of Config.ComMode, Config.SaverChoice,
// Config.ColumnChoice and the video command Config.VideoMode | 8000h. Other
// marks are left as they are: a freshly built bar has none.
void SetRadioChecks(TCheckMenuBar& bar);
