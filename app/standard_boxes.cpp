#include "app/standard_boxes.h"

#include "core/program_state.h"
#include "tv/message_box.h"

namespace {

// lines: a text of centred lines as CentredLines builds it.
void ShowErrorBox(const std::string& lines) { MessageBox(lines, mfError | mfOKButton); }

}  // namespace

void ShowError(const std::string& text) { ShowErrorBox(CentredLines({text})); }

void ShowVideoModeError() { ShowError("Videomode not availible!"); }

void ShowNoZentrix() {
  ShowErrorBox(CentredLines({"Can`t find S12-Zentrix", "", "Please check \"Options/Directories\""}));
}

void ShowUserKeysBusy() {
  ShowErrorBox(CentredLines({"Userkeys not availible!", Config.BatchName.Str() + " is still running"}));
}
