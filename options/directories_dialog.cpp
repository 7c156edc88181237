/*
 * Lets the operator edit two directory settings, which pass through a dialog record and reach
 * Config only after OK.
 */
#include "options/directories_dialog.h"

#include "core/program_state.h"
#include "options/dialog_record.h"
#include "tv/button.h"
#include "tv/commands.h"
#include "tv/history.h"
#include "tv/input_line.h"
#include "tv/label.h"

namespace {

constexpr int kDirLength = 79;
// Both fields use this one history list, so a directory entered in one is offered in the other.
constexpr std::uint8_t kDirHistory = 101;

// The input line is created first because its history button and label both refer to it.
TInputLine* DirectoryField(TDialog& dialog, int y, const char* label) {
  auto* field = new TInputLine(TRect(3, y, 43, y + 1), kDirLength);
  dialog.Insert(field);
  dialog.Insert(new THistory(TRect(43, y, 46, y + 1), field, kDirHistory));
  dialog.Insert(new TLabel(TRect(2, y - 1, 30, y), label, field));
  return field;
}

}  // namespace

TDirectoriesDialog::TDirectoriesDialog() : TDialog(TRect(0, 0, 60, 11), "Directories") {
  Options |= ofCentered;
  TInputLine* first = DirectoryField(*this, 3, "~S~12-Zentrix Data Directory:");
  DirectoryField(*this, 6, "~T~avik Directory:");
  Insert(new TButton(TRect(48, 3, 58, 5), "~O~K", cmOK, bfDefault));
  Insert(new TButton(TRect(48, 6, 58, 8), "~C~ancel", cmCancel, bfNormal));
  first->Select();
}

void RunDirectoriesDialog() {
  TDialogRecord rec;
  // The record carries no field names: this order must match the fields' insertion in the
  // constructor and the Take calls below.
  rec.Put(Config.ZentrixDataDir);
  rec.Put(Config.TavikDir);
  if (ExecuteWithRecord(new TDirectoriesDialog, rec) != cmOK) return;
  rec.Take(Config.ZentrixDataDir);
  rec.Take(Config.TavikDir);
}
