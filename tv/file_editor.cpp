/*
 * Loads a text file into the editor's buffer, writes it back with CR LF line ends and asks about
 * unsaved changes. Saves by command, from the closing question or under a new name all end in
 * SaveFile, after CheckSave has agreed to the name. File errors are reported through EditorDialog
 * and returned as false; Modified stays set after a failed write, so the question comes up again.
 */
#include "tv/file_editor.h"

#include <filesystem>
#include <span>

#include "platform/file_head.h"
#include "platform/file_name.h"
#include "platform/file_replace.h"
#include "tv/editor_commands.h"
#include "tv/group.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kNewFileMode = 0666;  // less the umask

}  // namespace

// "a LF b CR LF" becomes "a CR LF b CR LF": looking back at the preceding input character keeps an
// existing pair from getting a second CR.
std::string DiskText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TIndicator* indicator, std::string fileName)
    : TEditor(bounds, hScrollBar, vScrollBar, indicator), FileName(std::move(fileName)) {
  if (!FileName.empty()) IsValid = LoadFile();
}

bool TFileEditor::LoadFile() {
  std::error_code ec;
  fs::file_type type = fs::status(platform::DiskPath(FileName), ec).type();
  // Only a missing file starts an empty text; any other status, errors included, goes on to the
  // read, which decides.
  if (type == fs::file_type::not_found) return SetText({});
  // Only a plain file is text to edit: a pipe would wait for a writer for
  // ever, and a device has no end.
  auto bytes = platform::ReadFileHead(FileName, Buffer.Limit() + 1);
  if (!bytes) {
    EditorDialog(edReadError, FileName.c_str());
    return false;
  }
  // The read asked for one byte more than fits: with a limit of 100, 101 bytes prove the file too
  // large without reading the rest.
  if (bytes->size() > Buffer.Limit()) {
    EditorDialog(edFileTooLarge, FileName.c_str());
    return false;
  }
  return SetText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

TSaveCheck (*TFileEditor::SaveCheck)(const std::string& name) = nullptr;

namespace {

TSaveCheck CheckSave(const std::string& name) {
  return TFileEditor::SaveCheck != nullptr ? TFileEditor::SaveCheck(name) : TSaveCheck::Write;
}

}  // namespace

bool TFileEditor::Save() {
  if (FileName.empty()) return SaveAs();
  switch (CheckSave(FileName)) {
    case TSaveCheck::Write:
      return SaveFile();
    case TSaveCheck::AskName:
      return SaveAs();
    default:
      return false;
  }
}

bool TFileEditor::SaveAs() {
  std::string name = FileName;
  for (;;) {
    if (EditorDialog(edSaveAs, &name) == cmCancel || name.empty()) return false;
    TSaveCheck check = CheckSave(name);
    if (check == TSaveCheck::Write) break;
    if (check == TSaveCheck::Cancel) return false;
  }
  // Taken over only now, so cancelling leaves the old name in place. The title broadcast goes out
  // before the write and is not undone when that fails.
  FileName = name;
  Message(Owner, evBroadcast, cmUpdateTitle, this);
  bool saved = SaveFile();
  if (IsClipboard()) FileName.clear();
  return saved;
}

bool TFileEditor::SaveFile() {
  std::string disk = DiskText(Buffer.Text());
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(disk.data()),
                                      disk.size());
  switch (platform::ReplaceFile(FileName, bytes, kNewFileMode)) {
    case platform::ReplaceResult::Replaced:
      break;
    case platform::ReplaceResult::CannotCreate:
      EditorDialog(edCreateError, FileName.c_str());
      return false;
    case platform::ReplaceResult::WriteFailed:
      EditorDialog(edWriteError, FileName.c_str());
      return false;
  }
  Modified = false;
  Update(TTrack::None);
  return true;
}

void TFileEditor::HandleEvent(TEvent& event) {
  TEditor::HandleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmSave:
      Save();
      break;
    case cmSaveAs:
      SaveAs();
      break;
    default:
      return;
  }
  // Consumed even when the save failed or was cancelled; commands not handled here have returned
  // above with the event untouched.
  ClearEvent(event);
}

void TFileEditor::UpdateCommands() {
  TEditor::UpdateCommands();
  SetCmdState(cmSave, true);
  SetCmdState(cmSaveAs, true);
}

bool TFileEditor::Valid(std::uint16_t command) {
  if (command == cmValid) return IsValid;
  if (!Modified || command == cmReleasedFocus) return true;
  std::uint16_t answer = FileName.empty() ? EditorDialog(edSaveUntitled)
                                          : EditorDialog(edSaveModify, FileName.c_str());
  switch (answer) {
    case cmYes:
      // A cancelled name or a failed write gives false, which refuses the closing and keeps the
      // changes.
      return Save();
    case cmNo:
      Modified = false;
      Update(TTrack::None);
      return true;
    default:
      return false;
  }
}
