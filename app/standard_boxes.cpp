#include "app/standard_boxes.h"

#include "core/program_state.h"
#include "tv/message_box.h"

void ShowErrorLines(const std::string& lines) { MessageBox(lines, mfError | mfOKButton); }

void ShowError(const std::string& text) { ShowErrorLines(CentredLines({text})); }

void ShowVideoModeError() { ShowError("Videomode not availible!"); }

void ShowNoZentrix() {
  ShowErrorLines(
      CentredLines({"Can`t find S12-Zentrix", "", "Please check \"Options/Directories\""}));
}

void ShowUserKeysBusy() {
  ShowErrorLines(
      CentredLines({"Userkeys not availible!", Config.BatchName.Str() + " is still running"}));
}
