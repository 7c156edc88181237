/*
 * Shows the items that belong to the current help context and turns their keys and clicks into
 * commands. Update notices a new context, FindItems picks the matching definition, and drawing,
 * hit testing and key handling all walk the resulting Items list. That list belongs to Defs, which
 * the status line frees in its destructor.
 */
#include "tv/status_line.h"

#include <utility>

#include "tv/draw_buffer.h"
#include "tv/menu_view.h"

namespace {

// Frees the rest of a list iteratively, so a long list needs no deep recursion.
template <class T>
void DeleteList(T* p) {
  // Next is cut before the delete because the element's own destructor calls this function on it;
  // left in place, the rest would be freed by recursion.
  while (p != nullptr) {
    T* next = p->Next;
    p->Next = nullptr;
    delete p;
    p = next;
  }
}

// Width an item takes in the row: its text with a blank on each side.
int ItemWidth(const TStatusItem& p) { return CStrLen(p.Text) + 2; }

}  // namespace

TStatusItem::~TStatusItem() { DeleteList(Next); }

TStatusDef::~TStatusDef() {
  // Deleting the first item frees the whole item list through its destructor.
  delete Items;
  DeleteList(Next);
}

TStatusDef* NewStatusDef(std::uint16_t min, std::uint16_t max, TStatusItem* items,
                         TStatusDef* next) {
  auto* d = new TStatusDef;
  d->Min = min;
  d->Max = max;
  d->Items = items;
  d->Next = next;
  return d;
}

TStatusItem* NewStatusKey(std::string text, std::uint16_t keyCode, std::uint16_t command,
                          TStatusItem* next) {
  auto* p = new TStatusItem;
  p->Text = std::move(text);
  p->KeyCode = keyCode;
  p->Command = command;
  p->Next = next;
  return p;
}

TStatusLine::TStatusLine(const TRect& bounds, TStatusDef* defs) : TView(bounds), Defs(defs) {
  Options |= ofPreProcess;
  EventMask |= evBroadcast;
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  // Selects the items for hcNoContext, so there is a list to draw before the first Update.
  FindItems();
}

TStatusLine::~TStatusLine() { delete Defs; }

const TPalette& TStatusLine::GetPalette() const {
  static const TPalette p("\x02\x03\x04\x05\x06\x07");
  return p;
}

// Both bounds are inclusive and the first match wins, so a narrow range must stand before a wider
// one that covers it. Without a match Items is null: the row is blank and no key reacts.
void TStatusLine::FindItems() {
  const TStatusDef* d = Defs;
  while (d != nullptr && (ShownCtx_ < d->Min || ShownCtx_ > d->Max)) d = d->Next;
  Items = d != nullptr ? d->Items : nullptr;
}

void TStatusLine::Draw() { DrawSelect(nullptr); }

// Items follow each other from column 0; one that does not fit is left out.
void TStatusLine::DrawSelect(const TStatusItem* selected) {
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(GetColor(0x0301)), Size.x);
  int x = 0;
  for (const TStatusItem* p = Items; p != nullptr; p = p->Next) {
    if (p->Text.empty()) continue;
    // Stops at the first item that does not fit, even if a later one would: in a row of 20, widths
    // 9 and 12 show only the first. ItemAt must keep to the same skipping and stopping rules, or
    // clicks would hit the wrong item.
    if (x + ItemWidth(*p) > Size.x) break;
    x += MoveMenuLabel(b, x, p->Text,
                       MenuEntryColors(*this, p == selected, !CommandEnabled(p->Command)));
  }
  WriteLine(0, 0, Size.x, 1, b);
}

TStatusItem* TStatusLine::ItemAt(TPoint mouse) const {
  if (mouse.y != 0) return nullptr;
  int x = 0;
  for (TStatusItem* p = Items; p != nullptr; p = p->Next) {
    if (p->Text.empty()) continue;
    int next = x + ItemWidth(*p);
    if (next > Size.x) break;
    if (mouse.x >= x && mouse.x < next) return p;
    x = next;
  }
  return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown: {
      // Highlight the item under the mouse while the button is held.
      // While it tracks, the line is busy: a replacement waits (sfDragging).
      TStatusItem* hit = nullptr;
      State |= sfDragging;
      do {
        TStatusItem* at = ItemAt(MakeLocal(event.mouse.where));
        // Redraws only when the pointer reaches another item; null removes the highlight.
        if (at != hit) DrawSelect(hit = at);
      } while (MouseEvent(event, evMouseMove));
      State &= static_cast<std::uint16_t>(~sfDragging);
      // Looked up again at the release point, which decides the command. It is queued with
      // PutEvent because the mouse event itself is cleared.
      hit = ItemAt(MakeLocal(event.mouse.where));
      if (hit != nullptr && CommandEnabled(hit->Command))
        PutEvent(MakeCommandEvent(evCommand, hit->Command));
      ClearEvent(event);
      DrawView();
      break;
    }
    case evKeyDown:
      for (const TStatusItem* p = Items; p != nullptr; p = p->Next) {
        // Items without text take part here too. A disabled item is passed over, so a later one
        // with the same key can still answer.
        if (p->KeyCode != 0 && p->KeyCode == event.keyDown.keyCode && CommandEnabled(p->Command)) {
          event = MakeCommandEvent(evCommand, p->Command);
          return;
        }
      }
      break;
    case evBroadcast:
      // Commands may have been enabled or disabled, which changes the items' colours.
      if (event.message.command == cmCommandSetChanged) DrawView();
      break;
    default:
      break;
  }
}

void TStatusLine::Update() {
  TView* top = TopView();
  std::uint16_t ctx = top != nullptr ? top->GetHelpCtx() : std::uint16_t{hcNoContext};
  if (ctx == ShownCtx_) return;
  // FindItems reads ShownCtx_, so it must be set first.
  ShownCtx_ = ctx;
  FindItems();
  DrawView();
}
