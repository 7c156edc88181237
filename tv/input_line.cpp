/*
 * Edits one line of text held in Data, with CurPos, FirstPos, SelStart and SelEnd as indices into
 * it; the outer two columns of the field are kept for the scroll arrows. HandleEvent sends a mouse
 * press to HandleMouse and a key to HandleKey, which tries ClipboardKey first and then EditKey,
 * whose virtual steps change text and cursor. HandleKey then settles the selection, brings the
 * cursor into view and redraws. SelectAll resets the positions when SetData replaces the text or
 * the focus changes.
 */
#include "tv/input_line.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "tv/editor.h"

using platform::kbBack, platform::kbDel, platform::kbEnd, platform::kbHome, platform::kbIns,
    platform::kbLeft, platform::kbRight, platform::kbLeftShift, platform::kbRightShift;
using platform::kbCtrlDel, platform::kbCtrlIns, platform::kbShiftDel, platform::kbShiftIns;

namespace {

constexpr std::uint8_t kLeftArrow = 0x11;
constexpr std::uint8_t kRightArrow = 0x10;
constexpr std::uint8_t kCtrlY = 0x19;
constexpr int kMaxRecordLen = 255;

// Shift with a cursor movement key extends the selection.
bool ExtendsSelection(const KeyDownEvent& key) {
  bool moves = key.keyCode == kbLeft || key.keyCode == kbRight || key.keyCode == kbHome ||
               key.keyCode == kbEnd;
  return moves && (key.controlKeyState & (kbLeftShift | kbRightShift)) != 0;
}

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen)
    : TView(bounds), MaxLen(std::clamp(maxLen, 0, kMaxRecordLen)) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
}

std::size_t TInputLine::DataSize() { return static_cast<std::size_t>(MaxLen) + 1; }

const TPalette& TInputLine::GetPalette() const {
  static const TPalette p("\x13\x13\x14\x15", 4);
  return p;
}

bool TInputLine::CanScroll(int delta) const {
  if (delta < 0) return FirstPos > 0;
  // With Size.x 10 there are 8 text columns: 12 characters seen from FirstPos 4 leave exactly 8,
  // so there is nothing more to scroll.
  if (delta > 0) return Len() - FirstPos > Size.x - 2;
  return false;
}

void TInputLine::ClampPositions() {
  CurPos = std::clamp(CurPos, 0, Len());
  // SelEnd is settled before SelStart, which it limits. Callers can change Data directly, and a
  // FirstPos beyond its end would make substr in Draw throw.
  SelEnd = std::clamp(SelEnd, 0, Len());
  SelStart = std::clamp(SelStart, 0, SelEnd);
  FirstPos = std::clamp(FirstPos, 0, Len());
}

void TInputLine::Draw() {
  ClampPositions();
  int width = std::max(Size.x - 2, 0);
  auto color = static_cast<std::uint8_t>(GetColor((State & sfFocused) ? 2 : 1));
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.x);
  b.MoveStr(1,
            std::string_view(Data).substr(static_cast<std::size_t>(FirstPos),
                                          static_cast<std::size_t>(width)),
            color);
  auto arrows = static_cast<std::uint8_t>(GetColor(4));
  if (CanScroll(1)) b.MoveChar(Size.x - 1, kRightArrow, arrows, 1);
  if (State & sfSelected) {
    if (CanScroll(-1)) b.MoveChar(0, kLeftArrow, arrows, 1);
    // The selection is cut to the visible part: with FirstPos 4, a selection of 2 to 7 and 8 text
    // columns, l is 0 and r is 3, so columns 1 to 3 get the selection colour.
    int l = std::max(SelStart - FirstPos, 0);
    int r = std::min(SelEnd - FirstPos, width);
    if (l < r) b.MoveChar(l + 1, 0, static_cast<std::uint8_t>(GetColor(3)), r - l);
  }
  WriteLine(0, 0, Size.x, Size.y, b);
  SetCursor(CurPos - FirstPos + 1, 0);
}

void TInputLine::GetData(void* rec) {
  auto* out = static_cast<unsigned char*>(rec);
  std::size_t n = std::min(Data.size(), static_cast<std::size_t>(MaxLen));
  out[0] = static_cast<unsigned char>(n);
  std::memcpy(out + 1, Data.data(), n);
  std::memset(out + 1 + n, 0, static_cast<std::size_t>(MaxLen) - n);
}

void TInputLine::SetData(const void* rec) {
  const auto* in = static_cast<const unsigned char*>(rec);
  std::size_t n = std::min(static_cast<std::size_t>(in[0]), static_cast<std::size_t>(MaxLen));
  Data.assign(reinterpret_cast<const char*>(in + 1), n);
  SelectAll(true);
}

void TInputLine::SelectAll(bool enable) {
  SelStart = 0;
  SelEnd = enable ? Len() : 0;
  CurPos = Len();
  Anchor = -1;
  // With 20 characters and Size.x 10 this gives 12: the last 8 characters show, and the cursor
  // stands behind them in the last column.
  FirstPos = std::max(CurPos - Size.x + 2, 0);
  DrawView();
}

void TInputLine::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Only a call for exactly sfFocused selects or deselects the text; the other bits merely change
  // how it is drawn.
  if (state == sfFocused)
    SelectAll(enable);
  else if (state & (sfSelected | sfActive))
    DrawView();
}

bool TInputLine::Valid(std::uint16_t) { return true; }

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if ((State & sfSelected) == 0) return;
  ClampPositions();
  if (event.what == evMouseDown)
    HandleMouse(event);
  else if (event.what == evKeyDown)
    HandleKey(event);
}

void TInputLine::HandleKey(TEvent& event) {
  int before = CurPos;
  // Clipboard keys return before the selection is reset below, so the text copied with Ctrl+Ins
  // stays selected.
  if (ClipboardKey(event.keyDown.keyCode)) {
    KeepCursorInView();
    DrawView();
    ClearEvent(event);
    return;
  }
  if (!EditKey(event.keyDown)) return;
  if (ExtendsSelection(event.keyDown)) {
    // The anchor is the cursor position before the first extending key: Shift+Left at 5 selects 4
    // to 5, and a second one keeps the anchor and selects 3 to 5.
    if (Anchor < 0) Anchor = before;
    AdjustSelectBlock();
  } else {
    // By now the step has already deleted or replaced any selection it acts on, so dropping the
    // selection here loses nothing.
    Anchor = -1;
    SelStart = SelEnd = 0;
  }
  KeepCursorInView();
  DrawView();
  ClearEvent(event);
}

bool TInputLine::EditKey(const KeyDownEvent& key) {
  switch (key.keyCode) {
    case kbLeft:
      StepLeft();
      return true;
    case kbRight:
      StepRight();
      return true;
    case kbHome:
      StepHome();
      return true;
    case kbEnd:
      StepEnd();
      return true;
    case kbBack:
      DeleteBack();
      return true;
    case kbDel:
      DeleteHere();
      return true;
    case kbIns:
      SetState(sfCursorIns, !GetState(sfCursorIns));
      return true;
    default:
      break;
  }
  // Tested before the filter below, which turns control characters away.
  if (key.charCode() == kCtrlY) {
    ClearText();
    return true;
  }
  if (key.charCode() < ' ') return false;
  TypeChar(static_cast<char>(key.charCode()));
  return true;
}

void TInputLine::StepLeft() { CurPos = std::max(CurPos - 1, 0); }

void TInputLine::StepRight() { CurPos = std::min(CurPos + 1, Len()); }

void TInputLine::StepHome() { CurPos = 0; }

void TInputLine::StepEnd() { CurPos = Len(); }

void TInputLine::DeleteBack() {
  if (!DeleteSelect() && CurPos > 0) Data.erase(static_cast<std::size_t>(--CurPos), 1);
}

void TInputLine::DeleteHere() {
  if (!DeleteSelect() && CurPos < Len()) Data.erase(static_cast<std::size_t>(CurPos), 1);
}

void TInputLine::ClearText() {
  Data.clear();
  CurPos = 0;
}

void TInputLine::TypeChar(char ch) { InsertChar(ch); }

bool TInputLine::ClipboardKey(std::uint16_t keyCode) {
  switch (keyCode) {
    case kbCtrlIns:
      CopySelection();
      return true;
    case kbShiftDel:
      // The text is deleted only after the copy succeeded, so a cut without a clipboard loses
      // nothing.
      if (CopySelection()) DeleteSelect();
      return true;
    case kbShiftIns:
      PasteClipboard();
      return true;
    case kbCtrlDel:
      DeleteSelect();
      return true;
    default:
      return false;
  }
}

bool TInputLine::CopySelection() {
  if (TEditor::Clipboard == nullptr || SelStart >= SelEnd) return false;
  auto from = static_cast<std::size_t>(SelStart),
       count = static_cast<std::size_t>(SelEnd - SelStart);
  return TEditor::Clipboard->InsertText(std::string_view(Data).substr(from, count), true);
}

void TInputLine::PasteClipboard() {
  if (TEditor::Clipboard == nullptr || !TEditor::Clipboard->HasSelection()) return;
  // One line takes the clipboard's text up to its first line end, without
  // other control characters, as far as MaxLen allows.
  std::string text = TEditor::Clipboard->SelectedText();
  // Without a line end the search gives npos, which min turns into the text's size, so nothing is
  // erased.
  text.erase(std::min(text.find_first_of("\r\n"), text.size()));
  std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < ' '; });
  // The selection goes first because it frees room: with MaxLen 10, 8 characters and 3 of them
  // selected, 5 can be pasted instead of 2.
  DeleteSelect();
  text.resize(std::min(text.size(), static_cast<std::size_t>(std::max(MaxLen - Len(), 0))));
  Data.insert(static_cast<std::size_t>(CurPos), text);
  CurPos += static_cast<int>(text.size());
}

void TInputLine::InsertChar(char c) {
  // In overwrite mode the character replaces the one under the cursor, unless
  // it replaces a selection.
  if (!DeleteSelect() && (State & sfCursorIns) && CurPos < Len())
    Data.erase(static_cast<std::size_t>(CurPos), 1);
  // In a full line the character is dropped, unless a deletion above has made room for it.
  if (Len() < MaxLen) Data.insert(static_cast<std::size_t>(CurPos++), 1, c);
}

bool TInputLine::DeleteSelect() {
  if (SelStart >= SelEnd) return false;
  Data.erase(static_cast<std::size_t>(SelStart), static_cast<std::size_t>(SelEnd - SelStart));
  CurPos = SelStart;
  SelStart = SelEnd = 0;
  return true;
}

void TInputLine::AdjustSelectBlock() {
  SelStart = std::min(Anchor, CurPos);
  SelEnd = std::max(Anchor, CurPos);
}

void TInputLine::KeepCursorInView() {
  int width = std::max(Size.x - 2, 0);
  // The cursor sets both limits: with 8 columns, 20 characters and CurPos 15, FirstPos must lie in
  // 7 to 12, so 0 becomes 7. As CurPos is at most Len(), lowest never exceeds highest, which clamp
  // requires.
  int lowest = std::max(CurPos - width, 0);
  int highest = std::min(CurPos, std::max(Len() - width, 0));
  FirstPos = std::clamp(FirstPos, lowest, highest);
}

int TInputLine::MouseDelta(const TEvent& event) const {
  int x = MakeLocal(event.mouse.where).x;
  return x <= 0 ? -1 : x >= Size.x - 1 ? 1 : 0;
}

int TInputLine::MousePos(const TEvent& event) const {
  int x = std::max(MakeLocal(event.mouse.where).x, 1);
  // Text starts in column 1, so column 4 with FirstPos 5 means index 8.
  return std::clamp(x + FirstPos - 1, 0, Len());
}

void TInputLine::HandleMouse(TEvent& event) {
  int delta = MouseDelta(event);
  if (CanScroll(delta)) {
    // Held on an arrow: the text scrolls while the button is down.
    do {
      // Checked again on each pass, since the button may still be held after the text has reached
      // its end.
      if (CanScroll(delta)) {
        FirstPos += delta;
        DrawView();
      }
    } while (MouseEvent(event, evMouseAuto));
  } else if (event.mouse.eventFlags & meDoubleClick) {
    SelectAll(true);
  } else {
    Anchor = MousePos(event);
    do {
      if (event.what == evMouseAuto) {
        // Holding the button at or beyond an edge scrolls the text. FirstPos has to move before
        // MousePos is called, which counts from it, so that the selection grows with the
        // scrolling.
        int d = MouseDelta(event);
        if (CanScroll(d)) FirstPos += d;
      }
      CurPos = MousePos(event);
      AdjustSelectBlock();
      DrawView();
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
  }
  ClearEvent(event);
}
