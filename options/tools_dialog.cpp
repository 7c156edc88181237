/*
 * Edits the tools of Config through a flat record: each tool's name and file are put in, the
 * dialog runs on them, and OK takes them back out. The input lines are inserted in that same
 * order, name then file, row by row; a change of order in one place alone would move values into
 * the wrong fields.
 */
#include "options/tools_dialog.h"

#include <string>

#include "core/program_state.h"
#include "core/string_helpers.h"
#include "options/dialog_record.h"
#include "tv/button.h"
#include "tv/commands.h"
#include "tv/history.h"
#include "tv/input_line.h"
#include "tv/label.h"

namespace {

constexpr int kNameLength = 20;
constexpr int kFileLength = 79;
constexpr std::uint8_t kFileHistory = 120;

// " 1." to "10.": the tool number right-aligned in two characters.
std::string RowNumber(std::size_t i) {
  std::string number = std::to_string(i + 1) + ".";
  PadLeft(number, 3, ' ');
  return number;
}

}  // namespace

TToolsDialog::TToolsDialog() : TDialog(TRect(0, 0, 76, 24), "Tools") {
  Options |= ofCentered;
  Insert(new TLabel(TRect(4, 1, 16, 2), "Name:", nullptr));
  Insert(new TLabel(TRect(22, 1, 30, 2), "File:", nullptr));
  TInputLine* first = nullptr;
  for (std::size_t i = 0; i < kToolCount; ++i) {
    int y = 2 + 2 * static_cast<int>(i);
    auto* name = new TInputLine(TRect(5, y, 22, y + 1), kNameLength);
    Insert(name);
    Insert(new TLabel(TRect(1, y, 5, y + 1), RowNumber(i), name));
    auto* file = new TInputLine(TRect(23, y, 60, y + 1), kFileLength);
    Insert(file);
    Insert(new THistory(TRect(60, y, 63, y + 1), file, kFileHistory));
    if (first == nullptr) first = name;
  }
  Insert(new TButton(TRect(64, 2, 74, 4), "~O~K", cmOK, bfDefault));
  Insert(new TButton(TRect(64, 6, 74, 8), "~C~ancel", cmCancel, bfNormal));
  // Puts the operator on the first name once everything is inserted. This needs at least one tool
  // row, as first would otherwise still be null.
  first->Select();
}

void RunToolsDialog() {
  TDialogRecord rec;
  for (const TToolEntry& tool : Config.Tools) {
    rec.Put(tool.Name);
    rec.Put(tool.FileName);
  }
  if (ExecuteWithRecord(new TToolsDialog, rec) == cmOK) {
    for (TToolEntry& tool : Config.Tools) {
      rec.Take(tool.Name);
      rec.Take(tool.FileName);
    }
  }
  for (TToolEntry& tool : Config.Tools) tool.Name.Assign(TrimmedCopy(tool.Name.Str(), ' '));
  RefreshFlags = kRefreshMenuBar | kRefreshStatusLine;
}
