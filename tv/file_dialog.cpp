/*
 * Runs a dialog in which the user chooses a file and gets back its full path. Valid is the centre:
 * it completes the typed name through GetFileName, then accepts it, refuses it with a message, or
 * takes it as a new pattern or directory and keeps the dialog open. Directory and WildCard
 * together say what the list shows, and ReadDirectory joins them to refill it. GetData packs the
 * same completed name into the record.
 */
#include "tv/file_dialog.h"

#include <algorithm>
#include <cstring>

#include "platform/directory.h"
#include "tv/button.h"
#include "tv/file_info_pane.h"
#include "tv/file_input_line.h"
#include "tv/file_list.h"
#include "tv/file_path.h"
#include "tv/history.h"
#include "tv/label.h"
#include "tv/message_box.h"
#include "tv/scroll_bar.h"

namespace {

constexpr int kButtonWidth = 11;

// Blanks alone give an empty string. For "  A.LOG " the ends are 2 and 6, so 5 characters are
// taken.
std::string Trimmed(const std::string& s) {
  std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool ValidFileName(const std::string& path) {
  TPathParts p = SplitPath(path);
  std::string name = p.Name + p.Ext;
  if (name.empty() || name == "." || name == "..") return false;
  // The cast keeps accented letters above 7Fh, negative in a signed char, from counting as control
  // characters.
  if (std::any_of(path.begin(), path.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
    return false;
  // A bare name has no directory part and is checked against the current directory.
  return platform::IsDirectory(p.Dir.empty() ? std::string(".") : p.Dir);
}

TFileDialog::TFileDialog(const TRect& bounds, std::string title, const std::string& wildCard)
    : TDialog(bounds, std::move(title)) {
  Options |= ofCentered;
  TPathParts p = SplitPath(FExpand(wildCard));
  Directory = p.Dir;
  WildCard = p.Name + p.Ext;
  if (WildCard.empty()) WildCard = "*";
}

TFileDialog::TFileDialog(const std::string& wildCard, std::string title,
                         const std::string& inputName, std::uint16_t options,
                         std::uint8_t historyId)
    : TFileDialog(TRect(0, 0, 49, 19), std::move(title), wildCard) {
  FileName = new TFileInputLine(TRect(3, 3, 31, 4), kFileNameMax);
  FileName->Data = wildCard.substr(0, kFileNameMax);
  Insert(FileName);
  Insert(new TLabel(TRect(2, 2, 3 + CStrLen(inputName), 3), inputName, FileName));
  Insert(new THistory(TRect(31, 3, 34, 4), FileName, historyId));
  auto* bar = new TScrollBar(TRect(33, 6, 34, 14));
  Insert(bar);
  FileList = new TFileList(TRect(3, 6, 33, 14), bar);
  Insert(FileList);
  Insert(new TLabel(TRect(2, 5, 8, 6), "~F~iles", FileList));
  // The order matters: the first button asked for becomes the default, so Open wins over OK when
  // both bits are set.
  InsertButtons({35, 3}, 2, options,
                {{fdOpenButton, "~O~pen", cmFileOpen},
                 {fdOKButton, "O~K~", cmOK},
                 {fdReplaceButton, "~R~eplace", cmFileReplace},
                 {fdClearButton, "~C~lear", cmFileClear},
                 {0, "Cancel", cmCancel},
                 {fdHelpButton, "Help", cmHelp}});
  Insert(new TFileInfoPane(TRect(1, 16, 48, 18)));
  FileName->Select();
  if (!(options & fdNoLoadDir)) ReadDirectory();
}

void TFileDialog::InsertButtons(TPoint at, int step, std::uint16_t options,
                                const std::vector<TButtonDef>& buttons) {
  TRect r(at.x, at.y, at.x + kButtonWidth, at.y + 2);
  bool first = true;
  for (const TButtonDef& b : buttons) {
    if (b.Bit != 0 && !(options & b.Bit)) continue;
    bool isDefault = first && b.Command != cmCancel;
    Insert(new TButton(r, b.Title, b.Command, isDefault ? bfDefault : bfNormal));
    first = false;
    r.Move(0, step);
  }
}

void TFileDialog::GetData(void* rec) {
  std::string name = GetFileName();
  std::size_t n = std::min<std::size_t>(name.size(), kFileNameMax);
  auto* out = static_cast<unsigned char*>(rec);
  // The characters follow without a terminating zero and the bytes past them stay as they were, so
  // readers must go by the length byte.
  out[0] = static_cast<unsigned char>(n);
  std::memcpy(out + 1, name.data(), n);
}

void TFileDialog::SetData(const void* rec) {
  FileName->SetData(rec);
  if (!FileName->Data.empty() && IsWild(FileName->Data)) {
    // Called for its effect of reading the pattern's directory; the result is ignored.
    Valid(cmFileInit);
    FileName->Select();
  }
}

std::string TFileDialog::GetFileName() const {
  std::string full = FExpand(Trimmed(FileName->Data), Directory);
  TPathParts p = SplitPath(full);
  // An existing directory keeps its name so that Valid can enter it. Otherwise "a" with "*.LOG" in
  // /home/op/ becomes /home/op/a.LOG, while the extension of "*.*" is wild and adds nothing.
  if (p.Ext.empty() && !p.Name.empty() && !platform::IsDirectory(full)) {
    std::string ext = SplitPath(WildCard).Ext;
    if (!IsWild(ext)) full += ext;
  }
  return full;
}

void TFileDialog::ReadDirectory() { FileList->ReadDirectory(Directory + WildCard); }

bool TFileDialog::ChangeDirectory(const std::string& dir, std::uint16_t command) {
  // Checked before Directory changes, so a failure leaves the old directory and list in place.
  if (!platform::IsDirectory(dir)) {
    MessageBox("Invalid drive or directory", mfError | mfOKButton);
    FileName->Select();
    return false;
  }
  Directory = WithSlash(dir);
  // Read first: the list announces its entry as it takes the focus, and an
  // entry of the old directory would name a file the new one does not hold.
  ReadDirectory();
  if (command != cmFileInit) FileList->Select();
  return true;
}

bool TFileDialog::RefuseName() {
  MessageBox("Invalid file name.", mfError | mfOKButton);
  FileName->Select();
  return false;
}

bool TFileDialog::Valid(std::uint16_t command) {
  if (command == cmValid) return true;
  if (!TDialog::Valid(command)) return false;
  if (command == cmCancel) return true;
  std::string name = GetFileName();
  // A longer name would be cut in the 79-character record and name another file.
  if (name.size() > static_cast<std::size_t>(kFileNameMax)) return RefuseName();
  if (command == cmFileClear) return true;
  if (IsWild(name)) {
    TPathParts p = SplitPath(name);
    std::string previous = WildCard;
    // Set before the change because ChangeDirectory reads the list with it, and put back when the
    // directory does not exist. The result is false even after a successful change, since a
    // pattern names no file yet.
    WildCard = p.Name + p.Ext;
    if (!ChangeDirectory(p.Dir, command)) WildCard = previous;
    return false;
  }
  if (platform::IsDirectory(name)) {
    ChangeDirectory(name, command);
    return false;
  }
  if (!ValidFileName(name)) return RefuseName();
  Message(this, evBroadcast, cmRecordHistory, nullptr);
  return true;
}

void TFileDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.what == evCommand) {
    switch (event.message.command) {
      case cmFileOpen:
      case cmFileReplace:
      case cmFileClear:
        EndModal(event.message.command);
        ClearEvent(event);
        break;
      default:
        break;
    }
  } else if (event.what == evBroadcast && event.message.command == cmFileDoubleClicked) {
    ClearEvent(event);
    // Posted as a new command, so a double click takes the same route as the OK command.
    PutEvent(MakeCommandEvent(evCommand, cmOK));
  }
}
