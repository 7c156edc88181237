#include "options/mask_input_line.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/string_helpers.h"
#include "options/mask_chars.h"
#include "tv/group.h"
#include "tv/static_text.h"

using platform::kbBack, platform::kbDel, platform::kbEnd, platform::kbHome, platform::kbIns,
    platform::kbLeft, platform::kbRight;

namespace {

constexpr std::uint8_t kLeftArrow = 0x11;
constexpr std::uint8_t kRightArrow = 0x10;
constexpr char kPasswordChar = '*';
constexpr std::size_t kMaxMask = 255;

// The control keys that stand for cursor keys in the framework's editing fields.
struct CtrlArrow {
  std::uint16_t ctrl, arrow;
};
constexpr CtrlArrow kCtrlArrows[] = {
    {platform::kbCtrlS, kbLeft}, {platform::kbCtrlD, kbRight}, {platform::kbCtrlA, kbHome},
    {platform::kbCtrlF, kbEnd},  {platform::kbCtrlG, kbDel},   {platform::kbCtrlV, kbIns},
    {platform::kbCtrlH, kbBack},
};

std::uint16_t CtrlToArrow(std::uint16_t keyCode) {
  for (const CtrlArrow& c : kCtrlArrows)
    if (c.ctrl == keyCode) return c.arrow;
  return keyCode;
}

std::string MaskOrDefault(std::string mask) {
  if (mask.empty()) return "X";
  if (mask.size() > kMaxMask) mask.resize(kMaxMask);
  return mask;
}

int CountPlaceholders(const std::string& mask) {
  return static_cast<int>(std::count_if(mask.begin(), mask.end(), IsMaskPlaceholder));
}

}  // namespace

TMaskInputLine::TMaskInputLine(const TRect& bounds, std::string aMask)
    : TInputLine(bounds, CountPlaceholders(MaskOrDefault(aMask))),
      Mask(MaskOrDefault(std::move(aMask))) {
  FirstEditPos = NextMaskPos(0);
  CurPos = FirstEditPos;
  FirstPos = SelStart = SelEnd = 1;
  EventMask |= evBroadcast;
}

bool TMaskInputLine::IsPlaceholderAt(int pos) const {
  return pos >= 1 && pos <= MaskLen() && IsMaskPlaceholder(Mask[static_cast<std::size_t>(pos - 1)]);
}

int TMaskInputLine::NextMaskPos(int pos) const {
  if (pos > MaskLen() + 1) return pos;
  for (int p = std::max(pos + 1, 1); p <= MaskLen(); ++p)
    if (IsPlaceholderAt(p)) return p;
  return MaskLen() + 1;
}

int TMaskInputLine::PrevMaskPos(int pos) const {
  for (int p = std::min(pos - 1, MaskLen()); p >= 1; --p)
    if (IsPlaceholderAt(p)) return p;
  return pos;
}

// Counts n down at each placeholder. In "99-99" index 3 gives position 4, as the literal at 3 is
// passed over, and index 5 gives 6, one past the mask.
int TMaskInputLine::MaskPosOfIndex(int n) const {
  if (n <= 0) return 0;
  for (int p = 1; p <= MaskLen(); ++p)
    if (IsPlaceholderAt(p) && --n == 0) return p;
  return MaskLen() + 1;
}

// A literal yields the index of the placeholder before it: in "99-99" positions 2 and 3 both give
// 2, position 4 gives 3.
int TMaskInputLine::IndexOfMaskPos(int pos) const {
  int n = 0;
  for (int p = 1; p <= std::min(pos, MaskLen()); ++p)
    if (IsPlaceholderAt(p)) ++n;
  return n;
}

std::string TMaskInputLine::ExtractData(const std::string& s) const {
  std::string out;
  for (int p = 1; p <= std::min(MaskLen(), static_cast<int>(s.size())); ++p)
    if (IsPlaceholderAt(p)) out += s[static_cast<std::size_t>(p - 1)];
  return out;
}

void TMaskInputLine::BuildDisplay(std::string& s, bool formatted) const {
  s.clear();
  std::size_t next = 0;
  for (char m : Mask) {
    if (!IsMaskPlaceholder(m))
      s += m;
    else if (next < Data.size())
      s += (MaskOptions & moPassword) ? (++next, kPasswordChar) : Data[next++];
    else
      s += FillCh;
  }
  if (!formatted) return;
  auto maxLen = static_cast<std::size_t>(MaxLen);
  if (MaskOptions & moRightJustify) {
    TrimChar(s, FillCh);
    PadLeft(s, maxLen, FillCh);
  } else if (MaskOptions & moLeftJustify) {
    TrimChar(s, FillCh);
    PadRight(s, maxLen, FillCh);
  } else if (MaskOptions & moTrim) {
    TrimChar(s, FillCh);
  } else {
    PadRight(s, maxLen, FillCh);
  }
}

std::size_t TMaskInputLine::DataSize() { return Mask.size() + 1; }

void TMaskInputLine::GetData(void* rec) {
  std::uint16_t options = MaskOptions;
  // The password bit is off while the text is built, or the record would receive asterisks; the
  // saved options are put back right after.
  MaskOptions &= static_cast<std::uint16_t>(~moPassword);
  std::string s;
  BuildDisplay(s, true);
  MaskOptions = options;
  auto* out = static_cast<unsigned char*>(rec);
  // The record has a fixed size, so the bytes behind the text are zeroed. The length fits its
  // single byte because masks are cut at 255.
  std::size_t n = std::min(s.size(), Mask.size());
  out[0] = static_cast<unsigned char>(n);
  std::memcpy(out + 1, s.data(), n);
  std::memset(out + 1 + n, 0, Mask.size() - n);
}

void TMaskInputLine::SetData(const void* rec) {
  const auto* in = static_cast<const unsigned char*>(rec);
  std::size_t n = std::min(static_cast<std::size_t>(in[0]), Mask.size());
  // Fill characters are trimmed off so that Data holds typed characters again: with mask "99-99"
  // the record text "12-3 " is extracted as "123 " and kept as "123".
  Data = TrimmedCopy(ExtractData(std::string(reinterpret_cast<const char*>(in + 1), n)), FillCh);
  SelectAll(true);
}

void TMaskInputLine::SelectAll(bool enable) {
  CurPos = FirstEditPos;
  // A mask without placeholders has index 0 here; DataPos must still start at 1.
  DataPos = std::max(IndexOfMaskPos(CurPos), 1);
  FirstPos = 1;
  SelStart = 1;
  SelEnd = (!Data.empty() && enable) ? MaskLen() : 1;
  DrawView();
}

// Both ends of the selection are included. With "99-99", Data "1234" and selection 2..4, first is
// 2 and last is 3, so Data becomes "14" and both cursors stand at 2.
void TMaskInputLine::DeleteSelect() {
  if (SelStart == SelEnd) return;
  // The selection holds mask positions; what goes are the typed characters
  // at the placeholders inside it (the same numbers when the mask has no literals).
  int first = std::min(IndexOfMaskPos(SelStart - 1) + 1, DataLen() + 1);
  int last = std::min(IndexOfMaskPos(SelEnd), DataLen());
  if (last >= first)
    Data.erase(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
  DataPos = first;
  CurPos = MaskPosOfIndex(first);
}

void TMaskInputLine::DeleteAt(int pos) {
  if (pos >= 1 && pos <= DataLen()) Data.erase(static_cast<std::size_t>(pos - 1), 1);
}

void TMaskInputLine::InsertChar(char ch) {
  if (SelStart != SelEnd)
    DeleteSelect();
  else if (State & sfCursorIns)
    DeleteAt(DataPos);
  if (DataLen() >= MaxLen) return;
  if (FirstPos > CurPos) FirstPos = CurPos;
  DataPos = std::clamp(DataPos, 1, DataLen() + 1);
  Data.insert(static_cast<std::size_t>(DataPos - 1), 1, ch);
  if (DataPos <= MaxLen) {
    ++DataPos;
    CurPos = NextMaskPos(CurPos);
  }
}

bool TMaskInputLine::CanScroll(bool left) const {
  if (MaskOptions & moRightJustify) return false;
  if (left) return FirstPos > 1;
  // Two columns are kept for the arrows. A mask of 20 in a width of 12 scrolls right from FirstPos
  // 1 (20 > 10) but no longer from 11 (10 > 10).
  return MaskLen() - FirstPos + 1 > Size.x - 2;
}

void TMaskInputLine::Draw() {
  auto color = static_cast<std::uint8_t>(GetColor((State & sfFocused) ? 2 : 1));
  std::string s;
  // A selected field is drawn unformatted: trimming or justifying would shift the text away from
  // the mask positions by which cursor and selection are placed.
  BuildDisplay(s, (State & sfSelected) == 0);
  int width = std::max(Size.x - 2, 0);
  TDrawBuffer b;
  b.MoveChar(0, ' ', color, Size.x);
  std::size_t from = std::min(static_cast<std::size_t>(std::max(FirstPos - 1, 0)), s.size());
  b.MoveStr(1, std::string_view(s).substr(from, static_cast<std::size_t>(width)), color);
  auto arrows = static_cast<std::uint8_t>(GetColor(4));
  if (CanScroll(false)) b.MoveChar(Size.x - 1, kRightArrow, arrows, 1);
  if (State & sfSelected) {
    if (CanScroll(true)) b.MoveChar(0, kLeftArrow, arrows, 1);
    // Column 1 shows mask position FirstPos; the marked range is cut to the visible columns.
    int l = std::max(SelStart - FirstPos + 1, 1);
    int r = std::min(SelEnd - FirstPos + 1, Size.x - 1);
    if (r > l) b.MoveChar(l, 0, static_cast<std::uint8_t>(GetColor(3)), r - l + 1);
  }
  WriteLine(0, 0, Size.x, Size.y, b);
  SetCursor(CurPos - FirstPos + 1, 0);
}

void TMaskInputLine::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if ((state & sfSelected) || ((state & sfActive) && (State & sfSelected)))
    SelectAll(enable);
  else if (state & sfFocused)
    DrawView();
  if ((state & sfDisabled) && Link != nullptr) Link->SetState(sfDisabled, enable);
}

void TMaskInputLine::SetOption(std::uint16_t option, bool enable) {
  if (enable)
    MaskOptions |= option;
  else
    MaskOptions &= static_cast<std::uint16_t>(~option);
  if (enable && (option & (moRequired | moValidate))) Options |= ofValidate;
}

bool TMaskInputLine::IsEmpty() const { return IsBlank(Data); }

std::string TMaskInputLine::LabelText() const {
  const auto* text = dynamic_cast<const TStaticText*>(Link);
  if (text == nullptr) return {};
  std::string s = text->GetText();
  RemoveChars(s, "~");
  return s;
}

std::uint16_t TMaskInputLine::GetFieldId() const { return FieldId; }

bool TMaskInputLine::Valid(std::uint16_t command) {
  bool refuses = (MaskOptions & moRequired) && IsEmpty() && command != cmValid &&
                 command != cmCancel && (command != cmReleasedFocus || (Options & ofValidate));
  if (!refuses) return TInputLine::Valid(command);
  std::string message = LabelText() + "\r" + "Field is required.";
  Message(Owner, evBroadcast, cmFieldRequired, &message);
  Select();
  return false;
}

void TMaskInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evBroadcast) {
    std::uint16_t cmd = event.message.command;
    if (cmd == cmSetFieldId) {
      FieldId = static_cast<std::uint16_t>(event.message.infoLong);
      ClearEvent(event);
    } else if (cmd == cmFindField &&
               static_cast<std::uint16_t>(event.message.infoLong) == FieldId) {
      ClearEvent(event);
    }
    return;
  }
  if ((State & sfSelected) == 0) return;
  if (event.what == evMouseDown) {
    HandleMouse(event);
  } else if (event.what == evKeyDown) {
    KeyDownEvent key = event.keyDown;
    key.keyCode = CtrlToArrow(key.keyCode);
    if (!EditKey(key)) return;
    KeepCursorInView();
    DrawView();
    ClearEvent(event);
  }
}

void TMaskInputLine::StepLeft() {
  if (DataPos > 1) {
    --DataPos;
    CurPos = PrevMaskPos(CurPos);
  }
}

void TMaskInputLine::StepRight() {
  if (DataPos <= DataLen() && DataPos <= MaxLen) {
    ++DataPos;
    CurPos = NextMaskPos(CurPos);
  }
}

void TMaskInputLine::StepHome() {
  DataPos = 1;
  CurPos = FirstEditPos;
}

void TMaskInputLine::StepEnd() {
  DataPos = DataLen();
  CurPos = NextMaskPos(MaskPosOfIndex(DataPos));
  ++DataPos;
}

void TMaskInputLine::DeleteBack() {
  if (DataPos > 1) {
    --DataPos;
    CurPos = PrevMaskPos(CurPos);
    DeleteAt(DataPos);
    if (FirstPos > 1) --FirstPos;
  }
}

void TMaskInputLine::DeleteHere() {
  if (SelStart == SelEnd)
    DeleteAt(DataPos);
  else
    DeleteSelect();
}

void TMaskInputLine::ClearText() {
  Data.clear();
  DataPos = 1;
  CurPos = FirstEditPos;
}

void TMaskInputLine::TypeChar(char ch) {
  if (IsPlaceholderAt(CurPos) && AcceptMaskChar(Mask[static_cast<std::size_t>(CurPos - 1)], ch))
    InsertChar(ch);
}

void TMaskInputLine::KeepCursorInView() {
  SelStart = SelEnd = 1;
  // On the first placeholder the view goes fully home, so that literals in front of it show again.
  if (FirstPos > CurPos) FirstPos = CurPos == FirstEditPos ? 1 : CurPos;
  // With width 12 and CurPos 15, FirstPos becomes 5 and the cursor lands in column 11, the last
  // one.
  if (FirstPos < CurPos - Size.x + 2) FirstPos = CurPos - Size.x + 2;
}

int TMaskInputLine::MouseColumn(const TEvent& event) const {
  return MakeLocal(event.mouse.where).x;
}

int TMaskInputLine::MouseMaskPos(const TEvent& event) const {
  int pos = std::max(MouseColumn(event), 1) + FirstPos - 1;
  // A click behind the text goes to the last typed character: "99-99" with Data "12" clicked at 5
  // gives 2. From a literal the position moves on to the next placeholder, or back if none
  // follows.
  pos = std::max(std::min(pos, MaskPosOfIndex(DataLen())), 1);
  if (!IsPlaceholderAt(pos)) pos = NextMaskPos(pos);
  if (!IsPlaceholderAt(pos)) pos = PrevMaskPos(pos);
  return pos;
}

// Scrolls one position with the cursor moving along: -1 left, 1 right.
void TMaskInputLine::ScrollBy(int delta) {
  DataPos += delta;
  FirstPos += delta;
  CurPos = delta < 0 ? PrevMaskPos(CurPos) : NextMaskPos(CurPos);
  DataPos = std::clamp(DataPos, 1, DataLen() + 1);
  DrawView();
}

// A press on an end column that can scroll repeats while the button is held, a double click
// selects everything, and any other press drags a selection from its anchor.
void TMaskInputLine::HandleMouse(TEvent& event) {
  int col = MouseColumn(event);
  int end = col <= 0 ? -1 : col >= Size.x - 1 ? 1 : 0;
  if (end != 0 && CanScroll(end < 0)) {
    do {
      if (CanScroll(end < 0)) ScrollBy(end);
    } while (MouseEvent(event, evMouseAuto));
  } else if (event.mouse.eventFlags & meDoubleClick) {
    SelectAll(true);
  } else {
    int anchor = MouseMaskPos(event);
    do {
      // Dragging past an edge scrolls on the timed events, even with the mouse at rest. FirstPos
      // has to change before MouseMaskPos is called, which computes from it.
      if (event.what == evMouseAuto) {
        int c = MouseColumn(event);
        int d = c <= 0 ? -1 : c >= Size.x - 1 ? 1 : 0;
        if (d != 0 && CanScroll(d < 0)) FirstPos += d;
      }
      CurPos = MouseMaskPos(event);
      DataPos = std::max(IndexOfMaskPos(CurPos), 1);
      SelStart = std::min(anchor, CurPos);
      SelEnd = std::max(anchor, CurPos);
      DrawView();
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
  }
  ClearEvent(event);
}
