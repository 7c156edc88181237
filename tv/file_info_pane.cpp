/*
 * Shows a file dialog's path and its focused entry as two lines of text. HandleEvent stores what
 * each cmFileFocused broadcast brings in FileBlock and HasFile and redraws; Draw formats that
 * stored record, but asks the owning dialog for directory and wildcard anew each time.
 */
#include "tv/file_info_pane.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "tv/file_dialog.h"
#include "tv/file_path.h"

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string FileLine(const TSearchRec& r) {
  TDateTime t = UnpackTime(r.Time);
  // Clamping keeps the index inside the table: month 0 shows as "Jan" and 13 as "Dec".
  const char* month = kMonths[static_cast<std::size_t>(std::clamp(t.Month, 1, 12) - 1)];
  char size[16];
  if (r.IsDirectory())
    std::snprintf(size, sizeof size, "%s", "Directory");
  else
    std::snprintf(size, sizeof size, "%10u", static_cast<unsigned>(r.Size));
  // The part after the name takes 35 characters with a four-digit year. The name can be longer
  // than this buffer, so it is joined on afterwards as a string.
  char line[64];
  std::snprintf(line, sizeof line, "  %s  %s %2d, %4d  %2d:%02d%cm", size, month, t.Day, t.Year,
                Hour12(t.Hour), t.Min, AmPm(t.Hour));
  return r.Name + line;
}

}  // namespace

// 0 and 12 both give 12, and 13 gives 1.
int Hour12(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }
char AmPm(int hour) { return hour < 12 ? 'a' : 'p'; }

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { EventMask |= evBroadcast; }

const TPalette& TFileInfoPane::GetPalette() const {
  static const TPalette p("\x1E", 1);
  return p;
}

std::string TFileInfoPane::OwnerDirectory() const {
  auto* dialog = dynamic_cast<TFileDialog*>(Owner);
  return dialog != nullptr ? FExpand(dialog->Directory) : std::string();
}

void TFileInfoPane::Draw() {
  auto color = static_cast<std::uint8_t>(GetColor(1));
  auto* dialog = dynamic_cast<TFileDialog*>(Owner);
  std::string lines[2] = {dialog != nullptr ? OwnerDirectory() + dialog->WildCard : std::string(),
                          HasFile ? FileLine(FileBlock) : std::string()};
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b;
    // Blanking the row first removes what a longer text left behind; rows after the second stay
    // blank.
    b.MoveChar(0, ' ', color, Size.x);
    if (y < 2) b.MoveStr(1, lines[y], color);
    WriteLine(0, y, Size.x, 1, b);
  }
}

void TFileInfoPane::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmFileFocused) {
    HasFile = event.message.infoPtr != nullptr;
    // The record is copied because the pointer leads into the sender's list, which may be replaced
    // before the next Draw.
    FileBlock = HasFile ? *static_cast<const TSearchRec*>(event.message.infoPtr) : TSearchRec();
    DrawView();
  }
}
