/*
 * Runs the editor view: events become movements, edits or scrolling, and the visible state is
 * rebuilt from the buffer. HandleEvent first converts keys to commands, then DoCommand tries
 * movement, editing and the remaining commands in turn. Cursor and selection changes here go
 * through SetCurPtr or SetSelect, and both end in Update, which repairs the positions, scrolls,
 * sets the bars and redraws. Clipboard, the dialog function and the search settings are static and
 * so shared by all editors.
 */
#include "tv/editor.h"

#include <algorithm>

#include "tv/editor_commands.h"
#include "tv/editor_search.h"
#include "tv/indicator.h"
#include "tv/scroll_bar.h"

namespace {

// The horizontal range the bar covers at least; longer lines widen it.
constexpr int kMinLineLimit = 256;

}  // namespace

TEditor* TEditor::Clipboard = nullptr;
// Until the program sets its own function, every question is answered with cmCancel.
TEditorDialog TEditor::EditorDialog = DefEditorDialog;
std::uint16_t TEditor::EditorFlags = efPromptOnReplace;
std::string TEditor::FindStr;
std::string TEditor::ReplaceStr;

std::uint16_t DefEditorDialog(int, ...) { return cmCancel; }

TEditor::TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 TIndicator* indicator, std::size_t bufSize)
    : TView(bounds),
      HScrollBar(hScrollBar),
      VScrollBar(vScrollBar),
      Indicator(indicator),
      Buffer(bufSize) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  EventMask = evMouseDown | evKeyDown | evCommand | evBroadcast | evMouseWheel;
  ShowCursor();
  // Gives the bars, the indicator and the cursor their first values.
  Update(TTrack::None);
}

TEditor::~TEditor() {
  if (Clipboard == this) Clipboard = nullptr;
}

const TPalette& TEditor::GetPalette() const {
  static const TPalette palette("\x06\x07", 2);
  return palette;
}

bool TEditor::Valid(std::uint16_t command) { return command != cmValid || IsValid; }

void TEditor::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  Update(TTrack::None);
}

void TEditor::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // The base call has already changed State, so UpdateCommands sees the new value; on deactivation
  // it therefore disables all the commands it manages.
  if (state & sfActive) {
    ShowParts(enable);
    UpdateCommands();
  }
}

void TEditor::ShowParts(bool enable) {
  for (TView* part : {static_cast<TView*>(HScrollBar), static_cast<TView*>(VScrollBar),
                      static_cast<TView*>(Indicator)}) {
    if (part == nullptr) continue;
    if (enable)
      part->Show();
    else
      part->Hide();
  }
}

void TEditor::SetCmdState(std::uint16_t command, bool enable) {
  if (enable && (State & sfActive))
    EnableCommand(command);
  else
    DisableCommand(command);
}

void TEditor::UpdateCommands() {
  SetCmdState(cmUndo, CanUndoNow());
  // The clipboard editor cannot cut, copy or paste, as it would be both source and target.
  bool clipboardUse = !IsClipboard() && Clipboard != nullptr;
  SetCmdState(cmCut, clipboardUse && HasSelection());
  SetCmdState(cmCopy, clipboardUse && HasSelection());
  SetCmdState(cmPaste, clipboardUse && Clipboard->HasSelection());
  SetCmdState(cmClear, HasSelection());
  SetCmdState(cmFind, true);
  SetCmdState(cmReplace, true);
  SetCmdState(cmSearchAgain, true);
}

// --- Display -----------------------------------------------------------------

void TEditor::ClampDelta() {
  // The inner max covers text smaller than the view: 3 lines in 20 rows allow only Delta.y 0.
  Delta.x = std::clamp(Delta.x, 0, std::max(Limit.x - Size.x, 0));
  Delta.y = std::clamp(Delta.y, 0, std::max(Limit.y - Size.y, 0));
}

void TEditor::Update(TTrack track) {
  // The text may have shrunk since the positions were set. SelEnd is limited first because
  // SelStart is then limited by it.
  SelEnd = std::min(SelEnd, Buffer.Length());
  SelStart = std::min(SelStart, SelEnd);
  // Restores the rule that the cursor is at one end of the selection; SetCurPtr relies on it to
  // find the other end.
  CurPtr = CurPtr <= SelStart ? SelStart : SelEnd;
  CurPos = {Buffer.ColumnOf(CurPtr), Buffer.LineOf(CurPtr)};
  // The width follows the cursor, not the longest line: column 300 gives 301, and column 10 leaves
  // 256.
  Limit = {std::max(kMinLineLimit, CurPos.x + 1), Buffer.LineCount()};
  if (track == TTrack::Centre) {
    Delta = {CurPos.x - Size.x / 2, CurPos.y - Size.y / 2};
  } else if (track == TTrack::Cursor) {
    // Scrolls just far enough to show the cursor: width 80 and column 100 allow Delta.x 21 to 100,
    // so 0 becomes 21, while 50 stays.
    Delta.x = std::clamp(Delta.x, CurPos.x - std::max(Size.x, 1) + 1, CurPos.x);
    Delta.y = std::clamp(Delta.y, CurPos.y - std::max(Size.y, 1) + 1, CurPos.y);
  }
  ClampDelta();
  if (HScrollBar != nullptr)
    HScrollBar->SetParams(Delta.x, 0, Limit.x - Size.x, std::max(Size.x / 2, 1), 1);
  if (VScrollBar != nullptr)
    VScrollBar->SetParams(Delta.y, 0, Limit.y - Size.y, std::max(Size.y - 1, 1), 1);
  if (Indicator != nullptr) Indicator->SetValue(CurPos, Modified);
  SetState(sfCursorIns, Overwrite);
  SetCursor(CurPos.x - Delta.x, CurPos.y - Delta.y);
  DrawView();
  if (State & sfActive) UpdateCommands();
}

void TEditor::FormatLine(TDrawBuffer& b, std::size_t lineStart, std::uint8_t normal,
                         std::uint8_t selected) const {
  auto colorAt = [&](std::size_t pos) {
    // The selection is half-open: the byte at SelEnd is not highlighted.
    return pos >= SelStart && pos < SelEnd ? selected : normal;
  };
  int width = std::min(Size.x, TDrawBuffer::kMaxWidth);
  std::size_t end = Buffer.LineEnd(lineStart);
  int col = 0;
  for (std::size_t p = lineStart; p < end && col < Delta.x + width; ++p) {
    char ch = Buffer.At(p);
    // A tab runs to the next multiple of kTabSize; if that is 8, a tab at column 3 ends at 8 and
    // one at column 8 ends at 16.
    int next = ch == '\t' ? (col / kTabSize + 1) * kTabSize : col + 1;
    for (; col < next; ++col) {
      int x = col - Delta.x;
      // Columns left of the view are counted but not drawn, so tab stops hold still when scrolling
      // sideways.
      if (x < 0 || x >= width) continue;
      b.PutChar(x, static_cast<std::uint8_t>(ch == '\t' ? ' ' : ch));
      b.PutAttribute(x, colorAt(p));
    }
  }
  // The cells behind the text take the colour of the line end.
  std::uint8_t rest = end < Buffer.Length() ? colorAt(end) : normal;
  // A line that ends left of the view gives a negative column; the max then makes the fill cover
  // the whole row.
  int from = std::max(col - Delta.x, 0);
  if (from < width) b.MoveChar(from, ' ', rest, width - from);
}

void TEditor::Draw() {
  // Palette entry 1 comes back in the low byte and entry 2 in the high byte.
  std::uint16_t colors = GetColor(0x0201);
  auto normal = static_cast<std::uint8_t>(colors & 0xFF);
  auto selected = static_cast<std::uint8_t>(colors >> 8);
  // Only the first row looks up its line by number; the rows below step on with NextLine.
  std::size_t p = Buffer.StartOfLine(Delta.y);
  for (int y = 0; y < Size.y; ++y) {
    TDrawBuffer b;
    if (Delta.y + y < Buffer.LineCount()) {
      FormatLine(b, p, normal, selected);
      p = Buffer.NextLine(p);
    } else {
      b.MoveChar(0, ' ', normal, Size.x);
    }
    WriteLine(0, y, Size.x, 1, b);
  }
}

// Leaves the cursor where it is, even out of view. x and y may be out of range, since Update
// limits them.
void TEditor::ScrollTo(int x, int y) {
  Delta = {x, y};
  Update(TTrack::None);
}

// --- Cursor and selection ------------------------------------------------------

void TEditor::SetCurPtr(std::size_t pos, bool extend) {
  pos = std::min(pos, Buffer.Length());
  // Moving the cursor ends the run of typing that shares one undo record.
  if (pos != CurPtr) UndoOpen_ = false;
  // The anchor is the end away from the cursor. With 5 to 9 selected and the cursor at 9,
  // extending to 3 keeps 5 and selects 3 to 5.
  std::size_t anchor = CurPtr == SelStart ? SelEnd : SelStart;
  if (!extend) anchor = pos;
  CurPtr = pos;
  SelStart = std::min(anchor, pos);
  SelEnd = std::max(anchor, pos);
  Update();
}

void TEditor::SetSelect(std::size_t from, std::size_t to, bool curStart) {
  to = std::min(to, Buffer.Length());
  // A from beyond to is pulled down to it, which gives an empty selection.
  from = std::min(from, to);
  UndoOpen_ = false;
  SelStart = from;
  SelEnd = to;
  CurPtr = curStart ? from : to;
  Update();
}

void TEditor::SelectWordAt(std::size_t pos) {
  std::size_t from = pos, to = pos;
  while (from > 0 && IsWordChar(Buffer.At(from - 1))) --from;
  while (to < Buffer.Length() && IsWordChar(Buffer.At(to))) ++to;
  SetSelect(from, to, false);
}

bool TEditor::MoveCommand(std::uint16_t command, bool extend) {
  // One line less than the view, so that pages overlap by a line; at least 1 for a tiny view.
  const int page = std::max(Size.y - 1, 1);
  auto lineMove = [&](int count) {
    return Buffer.PosOfColumn(Buffer.LineMove(CurPtr, count), CurPos.x);
  };
  std::size_t target = CurPtr;
  switch (command) {
    case cmCharLeft:
      target = Buffer.PrevChar(CurPtr);
      break;
    case cmCharRight:
      target = Buffer.NextChar(CurPtr);
      break;
    case cmWordLeft:
      target = Buffer.PrevWord(CurPtr);
      break;
    case cmWordRight:
      target = Buffer.NextWord(CurPtr);
      break;
    case cmLineStart:
      target = Buffer.LineStart(CurPtr);
      break;
    case cmLineEnd:
      target = Buffer.LineEnd(CurPtr);
      break;
    case cmLineUp:
      target = lineMove(-1);
      break;
    case cmLineDown:
      target = lineMove(1);
      break;
    case cmPageUp:
      // The view shifts by the same amount as the cursor, which so keeps its screen row; Update
      // corrects Delta at the ends of the text.
      Delta.y -= page;
      target = lineMove(-page);
      break;
    case cmPageDown:
      Delta.y += page;
      target = lineMove(page);
      break;
    case cmTextStart:
      target = 0;
      break;
    case cmTextEnd:
      target = Buffer.Length();
      break;
    default:
      return false;
  }
  SetCurPtr(target, extend);
  return true;
}

// --- Events ----------------------------------------------------------------------

void TEditor::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Must come before the switch, as it can turn evKeyDown into evCommand.
  bool extend = ConvertEvent(event);
  switch (event.what) {
    case evMouseDown:
      HandleMouse(event);
      break;
    case evMouseWheel:
      if (VScrollBar == nullptr || !VScrollBar->Wheel(event))
        ScrollTo(Delta.x, Delta.y + event.mouse.wheel * kWheelLines);
      break;
    case evKeyDown: {
      std::uint8_t ch = event.keyDown.charCode();
      // Other control characters are left uncleared, so keys that type nothing can still be
      // handled elsewhere.
      if (ch < ' ' && ch != '\t') return;
      InsertChar(static_cast<char>(ch));
      break;
    }
    case evCommand:
      if (!DoCommand(event.message.command, extend)) return;
      break;
    case evBroadcast:
      if (event.message.command == cmScrollBarChanged && event.message.infoPtr != nullptr) {
        // Update sets the bars itself. A bar that already agrees with Delta is ignored, so its
        // broadcast does not start another update.
        if (event.message.infoPtr == HScrollBar && HScrollBar->Value != Delta.x)
          ScrollTo(HScrollBar->Value, Delta.y);
        else if (event.message.infoPtr == VScrollBar && VScrollBar->Value != Delta.y)
          ScrollTo(Delta.x, VScrollBar->Value);
      }
      // Broadcasts stay uncleared because other views may want them too.
      return;
    default:
      return;
  }
  ClearEvent(event);
}

bool TEditor::DoCommand(std::uint16_t command, bool extend) {
  if (MoveCommand(command, extend) || EditCommand(command)) return true;
  switch (command) {
    case cmFind:
      Find();
      return true;
    case cmReplace:
      Replace();
      return true;
    case cmSearchAgain:
      DoSearchReplace();
      return true;
    case cmInsMode:
      Overwrite = !Overwrite;
      // Needed to switch the cursor shape, which Update derives from Overwrite.
      Update();
      return true;
    case cmIndentMode:
      AutoIndent = !AutoIndent;
      return true;
    default:
      return false;
  }
}

std::size_t TEditor::MousePtr(TPoint where) const {
  TPoint local = MakeLocal(where);
  // A mouse outside the view counts as the nearest edge cell, so a drag beyond the border still
  // selects.
  local.x = std::clamp(local.x, 0, std::max(Size.x - 1, 0));
  local.y = std::clamp(local.y, 0, std::max(Size.y - 1, 0));
  return Buffer.PosOfColumn(Buffer.StartOfLine(Delta.y + local.y), Delta.x + local.x);
}

void TEditor::HandleMouse(TEvent& event) {
  // A double click selects the word; Shift with the click extends the selection.
  bool word = (event.mouse.eventFlags & meDoubleClick) != 0;
  bool extend = word || (event.mouse.controlKeyState & (kbLeftShift | kbRightShift)) != 0;
  if (word) SelectWordAt(MousePtr(event.mouse.where));
  do {
    if (event.what == evMouseAuto) {
      // Held outside the text: scroll towards the mouse.
      TPoint local = MakeLocal(event.mouse.where);
      TPoint d = Delta;
      d.x += local.x < 0 ? -1 : local.x >= Size.x ? 1 : 0;
      d.y += local.y < 0 ? -1 : local.y >= Size.y ? 1 : 0;
      if (d != Delta) ScrollTo(d.x, d.y);
    }
    // Skipped on the first pass of a double click, where it would move the cursor off the word's
    // end. Later passes extend from the word's start.
    if (!word || event.what != evMouseDown) SetCurPtr(MousePtr(event.mouse.where), extend);
    // From the second pass on, the mouse is dragging, so the place first clicked stays as the
    // anchor.
    extend = true;
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
}

bool TEditor::SetText(std::string_view text) {
  if (!Buffer.Assign(text)) return false;
  // The record's position refers to the old text and would be wrong in the new one.
  Undo_.reset();
  UndoOpen_ = false;
  CurPtr = SelStart = SelEnd = 0;
  Delta = {};
  Modified = false;
  Update(TTrack::None);
  return true;
}
