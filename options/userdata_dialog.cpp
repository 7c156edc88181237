#include "options/userdata_dialog.h"

#include <string>

#include "core/program_state.h"
#include "options/dialog_record.h"
#include "options/mask_input_line.h"
#include "platform/secret_guard.h"
#include "tv/button.h"
#include "tv/commands.h"
#include "tv/input_line.h"
#include "tv/label.h"

namespace {

// Shared by the input line, the mask and the record strings, so that a field and its string keep
// the same length.
constexpr int kFieldLength = 12;

}  // namespace

TUserdataDialog::TUserdataDialog() : TDialog(TRect(0, 0, 30, 9), "S12-Userdata") {
  Options |= ofCentered;
  auto* userId = new TInputLine(TRect(3, 3, 17, 4), kFieldLength);
  Insert(userId);
  Insert(new TLabel(TRect(2, 2, 20, 3), "~U~ser-ID:", userId));
  // Any character, shown as "*"; the record holds the typed characters
  // without the blanks that fill the rest of the field.
  auto* password = new TMaskInputLine(TRect(3, 6, 17, 7), std::string(kFieldLength, 'X'));
  password->SetOption(moPassword | moTrim, true);
  Insert(password);
  Insert(new TLabel(TRect(2, 5, 20, 6), "~M~MC-Password:", password));
  Insert(new TButton(TRect(18, 3, 28, 5), "~O~K", cmOK, bfDefault));
  Insert(new TButton(TRect(18, 6, 28, 8), "~C~ancel", cmCancel, bfNormal));
  userId->Select();
}

void RunUserdataDialog() {
  ShortString<kFieldLength> userId, password;
  TDialogRecord rec;
  rec.Put(userId);
  rec.Put(password);
  if (ExecuteWithRecord(new TUserdataDialog, rec) != cmOK) return;
  rec.Take(userId);
  rec.Take(Config.MmcPassword);
  platform::GuardSecret(Config.MmcPassword.Str());
}
