// The console's standard error boxes: the framework's message box with the
// error title and an OK button, every line of the text centred.
#pragma once
#include <string>

// lines: a text of centred lines as CentredLines builds it.
void ShowErrorLines(const std::string& lines);
// text as one centred line; further lines may follow in it, each begun with
// "\r\x03" (see CentredLines of tv/message_box.h).
void ShowError(const std::string& text);
// "Videomode not availible!"
void ShowVideoModeError();
// "Can`t find S12-Zentrix", an empty line, "Please check "Options/Directories"".
void ShowNoZentrix();
// "Userkeys not availible!", then Config.BatchName followed by " is still running".
void ShowUserKeysBusy();
