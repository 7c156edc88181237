/*
 * Formats a directory record as one line of text and paints it in the pane, which stays blank
 * while no file is focused.
 */
#include "editors/file_info_pane_ex.h"

#include <cstdio>

std::string InfoLineEx(const TSearchRec& rec) {
  TDateTime t = UnpackTime(rec.Time);
  // snprintf cuts the text at this size. The name is padded to 12 characters but not shortened, so
  // a longer one pushes the other columns right.
  char line[320];
  if (rec.IsDirectory())
    std::snprintf(line, sizeof line, "%-12s  %-9s  %02d/%02d/%4d  %02d:%02d%cm", rec.Name.c_str(),
                  "<Dir>", t.Month, t.Day, t.Year, Hour12(t.Hour), t.Min, AmPm(t.Hour));
  else
    std::snprintf(line, sizeof line, "%-12s  %-9u  %02d/%02d/%4d  %02d:%02d%cm", rec.Name.c_str(),
                  static_cast<unsigned>(rec.Size), t.Month, t.Day, t.Year, Hour12(t.Hour), t.Min,
                  AmPm(t.Hour));
  return line;
}

void TFileInfoPaneEx::Draw() {
  auto color = static_cast<std::uint8_t>(GetColor(1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.x);
  if (HasFile) b.MoveStr(1, InfoLineEx(FileBlock), color);
  WriteLine(0, 0, Size.x, Size.y, b);
}
