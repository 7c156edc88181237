// The editor's changes to its text: typing, line breaks, deletions, the
// clipboard and the undo record that every change leaves.
#include <algorithm>

#include "tv/editor.h"
#include "tv/editor_commands.h"

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool IsIndent(char ch) { return ch == ' ' || ch == '\t'; }

}  // namespace

bool TEditor::EditCommand(std::uint16_t command) {
  std::size_t lineStart = Buffer.LineStart(CurPtr);
  switch (command) {
    case cmNewLine:
      NewLine();
      return true;
    case cmBackSpace:
      if (HasSelection())
        DeleteSelect();
      else
        DeleteRange(Buffer.PrevChar(CurPtr), CurPtr, TEditKind::Typing);
      return true;
    case cmDelChar:
      if (HasSelection())
        DeleteSelect();
      else
        DeleteRange(CurPtr, Buffer.NextChar(CurPtr), TEditKind::Typing);
      return true;
    case cmDelWord:
      DeleteRange(CurPtr, Buffer.NextWord(CurPtr), TEditKind::Single);
      return true;
    case cmDelStart:
      DeleteRange(lineStart, CurPtr, TEditKind::Single);
      return true;
    case cmDelEnd:
      DeleteRange(CurPtr, Buffer.LineEnd(CurPtr), TEditKind::Single);
      return true;
    case cmDelLine:
      DeleteRange(lineStart, Buffer.NextLine(CurPtr), TEditKind::Single);
      return true;
    case cmCut:
      ClipCut();
      return true;
    case cmCopy:
      ClipCopy();
      return true;
    case cmPaste:
      ClipPaste();
      return true;
    case cmClear:
      DeleteSelect();
      return true;
    case cmUndo:
      Undo();
      return true;
    default:
      return false;
  }
}

bool TEditor::ReplaceRange(std::size_t from, std::size_t to, std::string_view text, TEditKind kind,
                           bool selectText) {
  std::string removed = CanUndo ? Buffer.Text(from, to) : std::string();
  if (!Buffer.Replace(from, to, text)) {
    EditorDialog(edOutOfMemory);
    return false;
  }
  if (CanUndo) RecordUndo(from, std::move(removed), text.size(), kind);
  CurPtr = from + text.size();
  SelStart = selectText ? from : CurPtr;
  SelEnd = CurPtr;
  // The clipboard holds no file; it never asks to be saved.
  if (!IsClipboard()) Modified = true;
  Update();
  return true;
}

void TEditor::RecordUndo(std::size_t from, std::string removed, std::size_t inserted,
                         TEditKind kind) {
  if (kind == TEditKind::Typing && UndoOpen_ && Undo_.has_value()) {
    TUndoRecord& u = *Undo_;
    std::size_t end = u.Pos + u.Inserted;
    if (from == end) {
      // Typing on, overwriting or deleting forward at the end of the record.
      u.Removed += removed;
      u.Inserted += inserted;
      return;
    }
    if (inserted == 0 && from + removed.size() == end) {
      // Backspace: first over what the record inserted, then over older text.
      std::size_t ownBytes = std::min(removed.size(), u.Inserted);
      u.Inserted -= ownBytes;
      std::size_t older = removed.size() - ownBytes;
      if (older > 0) {
        u.Removed.insert(0, removed, 0, older);
        u.Pos = from;
      }
      return;
    }
  }
  Undo_ = TUndoRecord{from, std::move(removed), inserted};
  UndoOpen_ = kind == TEditKind::Typing;
}

void TEditor::Undo() {
  if (!CanUndoNow()) return;
  TUndoRecord u = *Undo_;
  // Recorded in its turn, so that a second undo brings the change back.
  ReplaceRange(u.Pos, u.Pos + u.Inserted, u.Removed, TEditKind::Single);
}

void TEditor::DeleteRange(std::size_t from, std::size_t to, TEditKind kind) {
  if (from < to) ReplaceRange(from, to, {}, kind);
}

void TEditor::InsertChar(char ch) {
  std::string_view text(&ch, 1);
  if (!HasSelection() && Overwrite && CurPtr < Buffer.LineEnd(CurPtr))
    ReplaceRange(CurPtr, CurPtr + 1, text, TEditKind::Typing);
  else
    ReplaceRange(SelStart, SelEnd, text, TEditKind::Typing);
}

void TEditor::NewLine() {
  std::string text(kLineBreak);
  if (AutoIndent) {
    // The new line starts with the blanks and tabs that start this one.
    std::size_t start = Buffer.LineStart(SelStart);
    std::size_t end = start;
    while (end < SelStart && IsIndent(Buffer.At(end))) ++end;
    text += Buffer.Text(start, end);
  }
  ReplaceRange(SelStart, SelEnd, text, TEditKind::Typing);
}

bool TEditor::InsertText(std::string_view text, bool selectText) {
  return ReplaceRange(SelStart, SelEnd, text, TEditKind::Single, selectText);
}

bool TEditor::InsertFrom(const TEditor& editor) {
  return InsertText(editor.SelectedText(), IsClipboard());
}

void TEditor::DeleteSelect() { DeleteRange(SelStart, SelEnd, TEditKind::Single); }

bool TEditor::ClipCopy() {
  if (Clipboard == nullptr || IsClipboard() || !HasSelection()) return false;
  bool copied = Clipboard->InsertFrom(*this);
  // The paste command follows the clipboard's new selection.
  Update(TTrack::None);
  return copied;
}

void TEditor::ClipCut() {
  if (ClipCopy()) DeleteSelect();
}

void TEditor::ClipPaste() {
  if (Clipboard != nullptr && !IsClipboard() && Clipboard->HasSelection()) InsertFrom(*Clipboard);
}
