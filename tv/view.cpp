/*
 * Implements the base behaviour of a view: geometry, clipped output, colour mapping, events, state
 * and the shared command set. Drawing starts in DrawView, which asks whether a cell can reach the
 * screen, and Draw then sends rows of cells up through the owners, where views in front cut or
 * darken them. Events are fetched through the owner chain too, and colour indexes are translated
 * along it. Changes of position, order or visibility redraw the owner where other views' cells may
 * be affected. Enabled commands are static, so one set serves all views.
 */
#include "tv/view.h"

#include <algorithm>

#include "tv/event_queue.h"
#include "tv/group.h"
#include "tv/screen.h"

TCommandSet TView::CurCommandSet = TCommandSet::Initial();
bool TView::CommandSetChanged = false;
bool TView::ShowMarkers = false;

TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() {
  // Owner must be null or still alive here, because it is called to take the view out of its list.
  if (Owner != nullptr) Owner->Remove(this);
}

TRect TView::GetBounds() const { return TRect(Origin, Origin + Size); }
TRect TView::GetExtent() const { return TRect(0, 0, Size.x, Size.y); }

void TView::SetBounds(const TRect& bounds) {
  Origin = bounds.a;
  Size = bounds.b - bounds.a;
}

void TView::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  DrawView();
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  max = Owner != nullptr ? Owner->Size : TPoint{0x7FFF, 0x7FFF};
}

void TView::Locate(TRect& bounds) {
  TPoint min, max;
  SizeLimits(min, max);
  // The top-left corner stays and the far edge gives way. The upper limit is raised to min when
  // the owner is smaller than the minimum, since std::clamp requires low <= high; the minimum then
  // wins. The caller's bounds receive the adjusted result.
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
  if (bounds == GetBounds()) return;
  bool visible = (State & sfVisible) != 0 && Owner != nullptr;
  ChangeBounds(bounds);
  // ChangeBounds draws the view in its new place; the owner must also repaint the cells it has
  // left.
  if (visible) Owner->Redraw();
}

void TView::MoveTo(int x, int y) {
  TRect r(x, y, x + Size.x, y + Size.y);
  Locate(r);
}

void TView::GrowTo(int x, int y) {
  TRect r(Origin.x, Origin.y, Origin.x + x, Origin.y + y);
  Locate(r);
}

namespace {

// Moves one coordinate pair by delta according to the grow-mode bits, keeping
// relative positions when gfGrowRel is set.
int Grown(int value, int delta, int ownerSize, bool relative) {
  if (!relative) return value + delta;
  int oldSize = ownerSize - delta;
  // Scales by new size over old size, rounding to nearest for non-negative values: value 10 in an
  // owner grown by 20 to 100 gives (10 * 100 + 40) / 80 = 13. An old size of 0 has no ratio, so
  // the value stays.
  return oldSize == 0 ? value : (value * ownerSize + oldSize / 2) / oldSize;
}

}  // namespace

void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  // The owner must already have its new size, because Grown subtracts delta from it to get the old
  // one.
  TPoint s = Owner != nullptr ? Owner->Size : Size;
  bool rel = (GrowMode & gfGrowRel) != 0;
  if (GrowMode & gfGrowLoX) bounds.a.x = Grown(bounds.a.x, delta.x, s.x, rel);
  if (GrowMode & gfGrowHiX) bounds.b.x = Grown(bounds.b.x, delta.x, s.x, rel);
  if (GrowMode & gfGrowLoY) bounds.a.y = Grown(bounds.a.y, delta.y, s.y, rel);
  if (GrowMode & gfGrowHiY) bounds.b.y = Grown(bounds.b.y, delta.y, s.y, rel);
  TPoint min, max;
  SizeLimits(min, max);
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
}

TPoint TView::MakeGlobal(TPoint source) const {
  for (const TView* v = this; v != nullptr; v = v->Owner) source += v->Origin;
  return source;
}

TPoint TView::MakeLocal(TPoint source) const {
  for (const TView* v = this; v != nullptr; v = v->Owner) source -= v->Origin;
  return source;
}

bool TView::MouseInView(TPoint mouse) const { return GetExtent().Contains(MakeLocal(mouse)); }

bool TView::ContainsMouse(const TEvent& event) const {
  return (State & sfVisible) != 0 && MouseInView(event.mouse.where);
}

void TView::Draw() {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(GetColor(1)), Size.x);
  WriteLine(0, 0, Size.x, Size.y, b);
}

// Span output: a run of cells of one row, in the coordinates of some view,
// travels up the owner chain. At each level the views in front of the current
// one cut pieces out of it and their shadows darken it; what arrives at the
// root (the application) goes to the screen. A probe carries no cells and only
// reports whether anything arrived.
namespace {

// The cell for column x is cells[x - bufX]. Clipping narrows the column range but leaves cells and
// bufX alone, so the remaining columns still find their own cells.
struct Span {
  const platform::Cell* cells;  // cells[0] is at column bufX
  int bufX;
  bool shadowed;
  bool* arrived;  // probe mode when cells == nullptr
};

void PutSpan(const TView* v, int y, int x1, int x2, Span s);

void PutAbove(const TGroup* g, int from, int y, int x1, int x2, Span s) {
  const auto& subs = g->Subviews();
  for (int i = from; i < static_cast<int>(subs.size()) && x1 < x2; ++i) {
    const TView* f = subs[static_cast<size_t>(i)];
    if ((f->State & sfVisible) == 0) continue;
    TRect r = f->GetBounds();
    if (y >= r.a.y && y < r.b.y && x1 < r.b.x && x2 > r.a.x) {
      // The pieces beside f go on from f itself: they may lie in its shadow.
      if (x1 < r.a.x) PutAbove(g, i, y, x1, r.a.x, s);
      if (x2 > r.b.x) PutAbove(g, i, y, r.b.x, x2, s);
      return;
    }
    // The shadow lies one row down and two columns to the right. For a view with columns 5..15 and
    // rows 2..6, ends excluded, rows 3 to 5 are shaded in columns 15 and 16, and row 6 in columns
    // 7 to 16.
    if ((f->State & sfShadow) == 0 || y <= r.a.y || y > r.b.y) continue;
    int sx1 = y == r.b.y ? r.a.x + 2 : r.b.x;
    int sx2 = r.b.x + 2;
    if (x1 >= sx2 || x2 <= sx1) continue;
    // These pieces touch neither f nor its shadow, so they can go on from the next view; the
    // shaded middle does too, with its flag set.
    if (x1 < sx1) PutAbove(g, i + 1, y, x1, sx1, s);
    if (x2 > sx2) PutAbove(g, i + 1, y, sx2, x2, s);
    Span dark = s;
    dark.shadowed = true;
    PutAbove(g, i + 1, y, std::max(x1, sx1), std::min(x2, sx2), dark);
    return;
  }
  if (x1 < x2) PutSpan(g, y, x1, x2, s);
}

void PutSpan(const TView* v, int y, int x1, int x2, Span s) {
  if ((v->State & sfVisible) == 0) return;
  // From here on the run is in the owner's coordinates, or in screen coordinates for the root.
  // bufX moves along with x1 and x2 to keep the cell lookup valid.
  y += v->Origin.y;
  x1 += v->Origin.x;
  x2 += v->Origin.x;
  s.bufX += v->Origin.x;
  const TGroup* g = v->Owner;
  if (g == nullptr) {
    if ((v->State & sfExposed) == 0) return;
    if (s.cells == nullptr) {
      *s.arrived = true;
      return;
    }
    // Held output is discarded here, not queued. Probes have already returned, so visibility
    // answers do not depend on ViewsHeld.
    if (!TScreen::ViewsHeld) TScreen::Write(x1, y, s.cells + (x1 - s.bufX), x2 - x1, s.shadowed);
    return;
  }
  if (y < 0 || y >= g->Size.y) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, g->Size.x);
  if (x1 >= x2) return;
  const auto& subs = g->Subviews();
  auto it = std::find(subs.begin(), subs.end(), v);
  // Subviews are stored back to front, so the views that can cover v begin one place after it.
  PutAbove(g, static_cast<int>(it - subs.begin()) + 1, y, x1, x2, s);
}

}  // namespace

void TView::WriteCells(int x, int y, const platform::Cell* cells, int count) {
  if (y < 0 || y >= Size.y) return;
  // Cells left of the view are skipped, not shifted: x = -2 with count 5 writes columns 0 to 2
  // from cells[2] to cells[4], because the original x is passed on as bufX.
  int x1 = std::max(x, 0), x2 = std::min(x + count, Size.x);
  if (x1 >= x2) return;
  PutSpan(this, y, x1, x2, Span{cells, x, false, nullptr});
}

bool TView::Exposed() const {
  const TView* v = this;
  for (; v->Owner != nullptr; v = v->Owner)
    if ((v->State & sfVisible) == 0) return false;
  // The loop has checked the owned views; v is now the root, which must have both flags.
  if ((v->State & (sfVisible | sfExposed)) != (sfVisible | sfExposed)) return false;
  // Some cell must also be left uncovered by the views in front.
  bool arrived = false;
  // One cell that arrives is enough, so the probing stops after the first row that delivers any.
  for (int y = 0; y < Size.y && !arrived; ++y)
    PutSpan(this, y, 0, Size.x, Span{nullptr, 0, false, &arrived});
  return arrived;
}

void TView::DrawView() {
  if (Exposed()) Draw();
}

bool TView::CellVisible(int x, int y) const {
  if (!GetExtent().Contains({x, y})) return false;
  bool arrived = false;
  PutSpan(this, y, x, x + 1, Span{nullptr, x, false, &arrived});
  return arrived;
}

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf) {
  // Each row takes the next w cells of the buffer, as if it held h rows.
  w = std::min(w, TDrawBuffer::kMaxWidth);
  for (int row = 0; row < h; ++row) {
    int offset = row * w;
    // Stops before a row that would read past the end of the buffer; the rows left over are not
    // written.
    if (offset + w > TDrawBuffer::kMaxWidth) break;
    WriteCells(x, y + row, buf.Data() + offset, w);
  }
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
  w = std::min(w, TDrawBuffer::kMaxWidth);
  // Each row repeats the same cells from the start of the buffer, unlike WriteBuf, which moves on
  // through it.
  for (int row = 0; row < h; ++row) WriteCells(x, y + row, buf.Data(), w);
}

void TView::WriteChar(int x, int y, std::uint8_t ch, std::uint8_t color, int count) {
  if (count <= 0) return;
  TDrawBuffer b;
  // The color argument is a palette index, not an attribute.
  b.MoveChar(0, ch, MapColor(color), std::min(count, TDrawBuffer::kMaxWidth));
  WriteCells(x, y, b.Data(), std::min(count, TDrawBuffer::kMaxWidth));
}

const TPalette& TView::GetPalette() const {
  static const TPalette empty;
  return empty;
}

// Looks the index up in each palette from this view out to the root; the last result is the
// attribute. Indexes count from 1, and a view with an empty palette passes the index on unchanged.
// Index 1 in a view whose palette holds only 06h becomes 6, which the next non-empty palette
// outward maps again. Index 0 or one beyond a palette gives the error colour.
std::uint8_t TView::MapColor(std::uint8_t index) const {
  if (index == 0) return 0xCF;  // error colour: blinking white on red
  for (const TView* v = this; v != nullptr; v = v->Owner) {
    const TPalette& p = v->GetPalette();
    if (p.Size() == 0) continue;
    if (index > p.Size()) return 0xCF;
    index = p[index];
    if (index == 0) return 0xCF;
  }
  return index;
}

std::uint16_t TView::GetColor(std::uint16_t color) const {
  std::uint16_t result = MapColor(static_cast<std::uint8_t>(color & 0xFF));
  // A zero high byte means that just one colour was asked for; mapping it would put the error
  // colour there.
  if (color >> 8)
    result |= static_cast<std::uint16_t>(MapColor(static_cast<std::uint8_t>(color >> 8)) << 8);
  return result;
}

void TView::ShowCursor() { SetState(sfCursorVis, true); }
void TView::HideCursor() { SetState(sfCursorVis, false); }
void TView::SetCursor(int x, int y) { Cursor = {x, y}; }

void TView::HandleEvent(TEvent& event) {
  if (event.what != evMouseDown) return;
  if ((State & (sfSelected | sfDisabled)) == 0 && (Options & ofSelectable) != 0) {
    Select();
    // Without ofFirstClick the click that selects the view is used up, so an override that calls
    // this first finds evNothing and does not also act on it.
    if ((Options & ofFirstClick) == 0) ClearEvent(event);
  }
}

void TView::GetEvent(TEvent& event) {
  if (Owner != nullptr)
    Owner->GetEvent(event);
  else
    event.what = evNothing;
}

void TView::PutEvent(const TEvent& event) {
  if (Owner != nullptr) Owner->PutEvent(event);
}

void TView::ClearEvent(TEvent& event) {
  event.what = evNothing;
  // Leaves the handling view in infoPtr, which is how Message can tell its caller who answered.
  event.message.infoPtr = this;
}

// Both loops end when the program must quit: the mouse counts as released and
// the key as Esc, so that every tracking loop gives up at once.
bool TView::MouseEvent(TEvent& event, std::uint16_t mask) {
  do {
    // Events outside the mask are fetched and dropped while waiting. A release ends the wait even
    // when the mask does not name it.
    GetEvent(event);
    if (TGroup::QuitAll) event.what = evMouseUp;
  } while ((event.what & (mask | evMouseUp)) == 0);
  return event.what != evMouseUp;
}

void TView::KeyEvent(TEvent& event) {
  do {
    GetEvent(event);
    if (TGroup::QuitAll) event = MakeKeyEvent(kbEsc);
  } while (event.what != evKeyDown);
}

std::uint16_t TView::GetHelpCtx() {
  return (State & sfDragging) != 0 ? static_cast<std::uint16_t>(hcDragging) : HelpCtx;
}

void TView::SetState(std::uint16_t state, bool enable) {
  if (enable)
    State |= state;
  else
    State &= static_cast<std::uint16_t>(~state);
  if (Owner == nullptr) return;
  // The whole argument is compared, so a call that combines several flags changes State but
  // triggers none of these reactions.
  switch (state) {
    case sfVisible:
      // Exposure follows visibility only under an exposed owner; it is updated before anything is
      // drawn.
      if (Owner->GetState(sfExposed)) SetState(sfExposed, enable);
      // Showing a view without a shadow touches just its own cells. A shadow falls outside them,
      // and hiding uncovers what lies behind, so both need the owner.
      if (enable && (State & sfShadow) == 0)
        DrawView();
      else
        Owner->Redraw();
      break;
    case sfFocused:
      Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
      break;
    case sfShadow:
      Owner->Redraw();
      break;
    default:
      break;
  }
}

void TView::Select() {
  if ((Options & ofSelectable) == 0 || Owner == nullptr) return;
  // Views with ofTopSelect are selected by coming to the front, where PutInFrontOf has the owner
  // choose its current view again.
  if (Options & ofTopSelect)
    MakeFirst();
  else
    Owner->SetCurrent(this, TSelectMode::normalSelect);
}

void TView::Show() {
  if ((State & sfVisible) == 0) SetState(sfVisible, true);
}

void TView::Hide() {
  if (State & sfVisible) SetState(sfVisible, false);
}

void TView::MakeFirst() { PutInFrontOf(nullptr); }

void TView::PutInFrontOf(TView* target) {
  TGroup* g = Owner;
  if (g == nullptr || target == this) return;
  auto& subs = g->Subviews_;
  // The view must be in its owner's list, as erasing the end iterator is undefined. It is taken
  // out before target is looked up, because erasing would invalidate that iterator.
  subs.erase(std::find(subs.begin(), subs.end(), this));
  if (target == nullptr) {
    subs.push_back(this);
  } else {
    auto it = std::find(subs.begin(), subs.end(), target);
    // In front means one place later: with A, B, C from back to front, putting C in front of A
    // gives A, C, B. A target that is not in the list puts the view in front of all.
    subs.insert(it == subs.end() ? subs.end() : it + 1, this);
  }
  if (Options & ofSelectable) g->ResetCurrent();
  g->Redraw();
}

bool TView::Valid(std::uint16_t) { return true; }

std::uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(std::uint16_t command) {
  TView* top = TopView();
  // Hands the command to the innermost modal view. When that is this view, nothing happens here,
  // which prevents endless recursion; a view that runs modally has to override this to end its own
  // loop.
  if (top != nullptr && top != this) top->EndModal(command);
}

TView* TView::TopView() {
  for (TView* v = this; v != nullptr; v = v->Owner)
    if (v->State & sfModal) return v;
  return nullptr;
}

std::size_t TView::DataSize() { return 0; }
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

bool TView::CommandEnabled(std::uint16_t command) { return CurCommandSet.Has(command); }

namespace {
// The flag is raised only by a real difference, so enabling a command that is already enabled
// causes no notice. The callers edit a copy, which leaves the old set intact for this comparison.
void ChangeCommands(const TCommandSet& next) {
  if (!(next == TView::CurCommandSet)) {
    TView::CurCommandSet = next;
    TView::CommandSetChanged = true;
  }
}
}  // namespace

void TView::EnableCommand(std::uint16_t command) {
  TCommandSet s = CurCommandSet;
  s.Enable(command);
  ChangeCommands(s);
}

void TView::DisableCommand(std::uint16_t command) {
  TCommandSet s = CurCommandSet;
  s.Disable(command);
  ChangeCommands(s);
}

void TView::EnableCommands(const TCommandSet& commands) {
  TCommandSet s = CurCommandSet;
  for (int c = 0; c < 256; ++c)
    if (commands.Has(static_cast<std::uint16_t>(c))) s.Enable(static_cast<std::uint16_t>(c));
  ChangeCommands(s);
}

void TView::DisableCommands(const TCommandSet& commands) {
  TCommandSet s = CurCommandSet;
  for (int c = 0; c < 256; ++c)
    if (commands.Has(static_cast<std::uint16_t>(c))) s.Disable(static_cast<std::uint16_t>(c));
  ChangeCommands(s);
}

void TView::GetCommands(TCommandSet& commands) { commands = CurCommandSet; }
void TView::SetCommands(const TCommandSet& commands) { ChangeCommands(commands); }

void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* info) {
  if (receiver == nullptr) return nullptr;
  TEvent event;
  event.what = what;
  event.message.command = command;
  event.message.infoPtr = info;
  receiver->HandleEvent(event);
  // A handler that used ClearEvent makes this return the handling view. One that only sets what to
  // evNothing returns whatever infoPtr then holds, which is info if it was left alone.
  return event.what == evNothing ? event.message.infoPtr : nullptr;
}
