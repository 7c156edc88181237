/*
 * Builds modal message boxes and runs them through the application. MessageBox works out a centred
 * rectangle and hands it to MessageBoxRect, which has MakeMessageBox assemble the dialog and
 * passes it to ExecuteDialog. CentredLines stands apart and only prepares text for them.
 */
#include "tv/message_box.h"

#include <vector>

#include "tv/button.h"
#include "tv/desktop.h"
#include "tv/dialog.h"
#include "tv/program.h"
#include "tv/static_text.h"

namespace {

// Indexed by the low two bits of the options, so the order must match mfWarning to mfConfirmation.
constexpr const char* kTitles[] = {"Warning", "Error", "Information", "Confirm"};

struct ButtonKind {
  std::uint16_t flag;
  const char* title;
  std::uint16_t command;
};

// Table order is the order on screen, and the first entry chosen is the usual default.
constexpr ButtonKind kButtons[] = {
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
};

constexpr int kButtonWidth = 10;
constexpr int kButtonHeight = 2;
constexpr int kButtonGap = 2;
constexpr TPoint kDefaultSize{40, 9};

}  // namespace

TDialog* MakeMessageBox(const TRect& bounds, const std::string& text, std::uint16_t options) {
  auto* dialog = new TDialog(bounds, kTitles[options & 0x3]);
  TPoint size = dialog->Size;
  dialog->Insert(new TStaticText(TRect(3, 2, size.x - 2, size.y - 3), text));
  std::vector<const ButtonKind*> chosen;
  for (const ButtonKind& kind : kButtons)
    if (options & kind.flag) chosen.push_back(&kind);
  int count = static_cast<int>(chosen.size());
  // The last button has no gap after it: three buttons take 3 * 12 - 2 = 34 columns, so in a box
  // 40 wide they start at 3, 15 and 27.
  int rowWidth = count * (kButtonWidth + kButtonGap) - kButtonGap;
  int x = (size.x - rowWidth) / 2;
  const ButtonKind* preferred = chosen.empty() ? nullptr : chosen.front();
  // Without a No button mfNoDefault changes nothing and the first button stays preferred.
  for (const ButtonKind* kind : chosen)
    if ((options & mfNoDefault) && kind->flag == mfNoButton) preferred = kind;
  TButton* chosenDefault = nullptr;
  for (const ButtonKind* kind : chosen) {
    auto* b = new TButton(TRect(x, size.y - 3, x + kButtonWidth, size.y - 3 + kButtonHeight),
                          kind->title, kind->command, kind == preferred ? bfDefault : bfNormal);
    dialog->Insert(b);
    if (kind == preferred) chosenDefault = b;
    x += kButtonWidth + kButtonGap;
  }
  if (chosenDefault != nullptr) chosenDefault->Select();
  return dialog;
}

std::uint16_t MessageBoxRect(const TRect& bounds, const std::string& text, std::uint16_t options) {
  if (TProgram::Application == nullptr) return cmCancel;
  return TProgram::Application->ExecuteDialog(MakeMessageBox(bounds, text, options), nullptr);
}

std::uint16_t MessageBox(const std::string& text, std::uint16_t options) {
  // Checked here too, because Application's size is read below when there is no desktop.
  if (TProgram::Application == nullptr) return cmCancel;
  TPoint area =
      TProgram::DeskTop != nullptr ? TProgram::DeskTop->Size : TProgram::Application->Size;
  TRect r(0, 0, kDefaultSize.x, kDefaultSize.y);
  // On an 80 x 23 desktop the box moves to (20, 7).
  r.Move((area.x - kDefaultSize.x) / 2, (area.y - kDefaultSize.y) / 2);
  return MessageBoxRect(r, text, options);
}

std::string CentredLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    // An empty first line still leaves its 03h in text, so the next line gets its separator.
    if (!text.empty()) text += '\r';
    text += '\x03';
    text += line;
  }
  return text;
}
