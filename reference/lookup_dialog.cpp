/*
 * RunLookupDialog packs a TLookupInput into a byte record, has ExecuteDialog show and refill it,
 * and unpacks it after OK. The record must match the input fields of TLookupDialog in order and
 * size, so a change to one needs the same change in LookupRecord and LookupFromRecord.
 * ChooseFromMatches runs the list dialog over a collection the caller supplies and returns the
 * chosen string.
 */
#include "reference/lookup_dialog.h"

#include <cstring>

#include "core/string_helpers.h"
#include "options/mask_input_line.h"
#include "tv/button.h"
#include "tv/desktop.h"
#include "tv/history.h"
#include "tv/label.h"
#include "tv/program.h"
#include "tv/scroll_bar.h"

namespace {

constexpr std::size_t kIdLength = 5;

TMaskInputLine* OverwriteField(const TRect& bounds, const std::string& mask) {
  auto* field = new TMaskInputLine(bounds, mask);
  field->SetState(sfCursorIns, true);
  return field;
}

// A string[n] as a record: length byte, then n characters (zero after the text).
void PutShortString(std::string& rec, const std::string& text, std::size_t n) {
  // Text longer than n is cut. "ABC" with n = 5 gives the byte 3, the three letters and two zeros,
  // so a field takes n + 1 bytes whatever the text.
  std::string t = text.substr(0, n);
  rec += static_cast<char>(t.size());
  rec += t;
  rec.append(n - t.size(), '\0');
}

std::string GetShortString(const std::string& rec, std::size_t at, std::size_t n) {
  if (at >= rec.size()) return {};
  // The length byte is held to the field size, and the next line holds it to the bytes present, so
  // a short record gives a shorter text.
  std::size_t len = std::min<std::size_t>(static_cast<unsigned char>(rec[at]), n);
  return rec.substr(at + 1, std::min(len, rec.size() - at - 1));
}

}  // namespace

TLookupDialog::TLookupDialog(std::uint8_t historyId, std::uint8_t nameLength,
                             const std::string& title)
    : TDialog(TRect(0, 0, nameLength + 25, 11), title) {
  Options |= ofCentered;
  int n = nameLength;
  // The mask has one character per position, so its length is also the field's length.
  TMaskInputLine* name = OverwriteField(TRect(3, 3, n + 6, 4), std::string(nameLength, 'U'));
  Insert(new TLabel(TRect(2, 2, 12, 3), "~N~ame:", name));
  // The name goes in before the ID because a dialog passes its data in the order of insertion, and
  // the record has Name first.
  Insert(name);
  Insert(new THistory(TRect(n + 6, 3, n + 9, 4), name, historyId));
  TMaskInputLine* id = OverwriteField(TRect(3, 6, n + 6, 7), "99999");
  Insert(new TLabel(TRect(2, 5, 8, 6), "~I~D:", id));
  Insert(id);
  Insert(new THistory(TRect(n + 6, 6, n + 9, 7), id, static_cast<std::uint8_t>(historyId + 1)));
  Insert(new TButton(TRect(n + 13, 3, n + 23, 5), "~O~K", cmOK, bfDefault));
  Insert(new TButton(TRect(n + 13, 6, n + 23, 8), "~C~ancel", cmCancel, bfNormal));
  name->Select();
}

std::string LookupRecord(const TLookupInput& input, std::uint8_t nameLength) {
  std::string rec;
  PutShortString(rec, input.Name, nameLength);
  PutShortString(rec, input.Id, kIdLength);
  return rec;
}

TLookupInput LookupFromRecord(const std::string& record, std::uint8_t nameLength) {
  // The ID follows the name's length byte and characters: with nameLength 26 it starts at byte 27,
  // and the whole record is 33 bytes.
  return {GetShortString(record, 0, nameLength),
          GetShortString(record, nameLength + 1u, kIdLength)};
}

bool RunLookupDialog(std::uint8_t historyId, std::uint8_t nameLength, const std::string& title,
                     TLookupInput& input) {
  auto* dialog = new TLookupDialog(historyId, nameLength, title);
  std::string rec = LookupRecord(input, nameLength);
  // The dialog reads and writes DataSize() bytes through the bare pointer, so the buffer must be
  // no smaller than that.
  rec.resize(std::max(rec.size(), dialog->DataSize()), '\0');
  if (TProgram::Application == nullptr ||
      TProgram::Application->ExecuteDialog(dialog, rec.data()) != cmOK)
    return false;
  // Reached only after OK; otherwise input keeps its former values.
  input = LookupFromRecord(rec, nameLength);
  TrimChar(input.Name, ' ');
  TrimChar(input.Id, ' ');
  return true;
}

void TMatchListBox::HandleEvent(TEvent& event) {
  if (event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick)) {
    // The command is queued, so the dialog gets it just as if the OK button had been pressed.
    // Clearing the mouse event then keeps the click from being handled further.
    PutEvent(MakeCommandEvent(evCommand, cmOK));
    ClearEvent(event);
    return;
  }
  TListBox::HandleEvent(event);
}

TMatchListDialog::TMatchListDialog(std::uint8_t width, const std::string& title)
    : TDialog(TRect(0, 0, width + 25, 15), title) {
  Options |= ofCentered;
  int w = width;
  auto* bar = new TScrollBar(TRect(w + 6, 3, w + 7, 13));
  Insert(bar);
  // One column of ten rows, with the scroll bar in the column right of it.
  List = new TMatchListBox(TRect(3, 3, w + 6, 13), 1, bar);
  Insert(List);
  Insert(new TLabel(TRect(2, 2, 12, 3), "~N~ame:", List));
  Insert(new TButton(TRect(w + 12, 3, w + 22, 5), "~O~K", cmOK, bfDefault));
  Insert(new TButton(TRect(w + 12, 6, w + 22, 8), "~C~ancel", cmCancel, bfNormal));
  List->Select();
}

std::optional<std::string> ChooseFromMatches(TStringCollection& matches, std::uint8_t width,
                                             const std::string& title) {
  if (matches.Count() == 0) return std::nullopt;
  if (matches.Count() == 1) return matches.At(0);
  auto* dialog = new TMatchListDialog(width, title);
  // rec refers to the caller's collection; the dialog starts at entry 0 and leaves the chosen
  // index in selection.
  TListBoxRec rec{&matches, 0};
  if (TProgram::Application == nullptr ||
      TProgram::Application->ExecuteDialog(dialog, &rec) != cmOK)
    return std::nullopt;
  // The index is checked before At uses it, so a selection outside the list gives nullopt.
  if (rec.selection < 0 || rec.selection >= matches.Count()) return std::nullopt;
  return matches.At(rec.selection);
}
