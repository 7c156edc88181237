/*
 * Keeps a Z-ordered list of subviews and passes drawing, events, state changes, data records and
 * modal runs on to them. The list runs from back to front: drawing and data transfer follow it,
 * while ForEach and FirstThat walk a copy the other way. Execute feeds events to HandleEvent until
 * EndState is set, by EndModal or because of QuitAll. SetCurrent moves the selected and focused
 * bits along with Current.
 */
#include "tv/group.h"

#include <algorithm>
#include <cstring>

#include "tv/event_queue.h"

bool TGroup::QuitAll = false;

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable | ofBuffered;
  EventMask = 0xFFFF;
}

TGroup::~TGroup() {
  // Leave the screen first, so that nothing draws while the subviews go.
  if (Owner != nullptr) Owner->Remove(this);
  State &= static_cast<std::uint16_t>(~(sfVisible | sfExposed));
  while (!Subviews_.empty()) delete Subviews_.back();
}

int TGroup::IndexOf(const TView* p) const {
  auto it = std::find(Subviews_.begin(), Subviews_.end(), p);
  return it == Subviews_.end() ? -1 : static_cast<int>(it - Subviews_.begin());
}

void TGroup::Insert(TView* p) { InsertBefore(p, nullptr); }

void TGroup::InsertBefore(TView* p, TView* target) {
  if (p == nullptr || p->Owner != nullptr) return;
  if (p->Options & ofCenterX) p->Origin.x = (Size.x - p->Size.x) / 2;
  if (p->Options & ofCenterY) p->Origin.y = (Size.y - p->Size.y) / 2;
  // The view joins hidden, and SetState shows it only after it has its place in the list and its
  // Owner.
  bool visible = (p->State & sfVisible) != 0;
  p->State &= static_cast<std::uint16_t>(~sfVisible);
  // Index -1, for no target or one that is not in this group, puts p in front. Otherwise p takes
  // the target's index and the target moves one up, in front of it.
  int at = target == nullptr ? -1 : IndexOf(target);
  if (at < 0)
    Subviews_.push_back(p);
  else
    Subviews_.insert(Subviews_.begin() + at, p);
  p->Owner = this;
  if (visible) p->SetState(sfVisible, true);
  if (State & sfActive) p->SetState(sfActive, true);
  // The first selectable view of a group becomes its current one, and a view
  // that comes to the top when selected (a window) is selected on arrival.
  bool selectable = (p->Options & ofSelectable) != 0 && visible;
  if (selectable && (Current == nullptr || ((p->Options & ofTopSelect) && p == First())))
    SetCurrent(p, TSelectMode::normalSelect);
}

void TGroup::Remove(TView* p) {
  int at = IndexOf(p);
  if (at < 0) return;
  bool visible = (p->State & sfVisible) != 0;
  if (Current == p) {
    // Hand the selection to the next selectable view before p leaves.
    SetCurrent(nullptr, TSelectMode::leaveSelect);
    Current = nullptr;
  }
  // The bit is cleared without SetState and put back below, so p keeps its wish to be shown and a
  // later insertion shows it again.
  p->State &= static_cast<std::uint16_t>(~sfVisible);
  Subviews_.erase(Subviews_.begin() + at);
  p->Owner = nullptr;
  // A view out of every group is no longer on the screen.
  if (p->State & sfExposed) p->SetState(sfExposed, false);
  if (visible) {
    p->State |= sfVisible;
    Redraw();
  }
  if (Current == nullptr) ResetCurrent();
}

void TGroup::ResetCurrent() {
  SetCurrent(FirstThat([](TView* v) {
               return (v->Options & ofSelectable) != 0 &&
                      (v->State & (sfVisible | sfDisabled)) == sfVisible;
             }),
             TSelectMode::normalSelect);
}

void TGroup::Draw() {
  // Back to front, so that a view in front paints over those behind it.
  for (TView* v : std::vector<TView*>(Subviews_)) v->DrawView();
}

void TGroup::Redraw() { DrawView(); }

namespace {

bool Handles(TView* p, const TEvent& event) {
  // A handler that clears the event turns it into evNothing, and this test then keeps it from the
  // remaining views.
  if (p == nullptr || event.what == evNothing) return false;
  if ((p->State & sfDisabled) && (event.what & (positionalEvents | focusedEvents))) return false;
  return (p->EventMask & event.what) != 0;
}

}  // namespace

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto deliver = [&event](TView* p) {
    if (Handles(p, event)) p->HandleEvent(event);
  };
  if (event.what & focusedEvents) {
    // Subviews can read Phase during delivery: a plain letter counts as a hot key only in the
    // post-process phase, after the current view has had its chance to take it as text.
    Phase = TPhase::phPreProcess;
    ForEach([&](TView* p) {
      if (p->Options & ofPreProcess) deliver(p);
    });
    Phase = TPhase::phFocused;
    deliver(Current);
    Phase = TPhase::phPostProcess;
    ForEach([&](TView* p) {
      if (p->Options & ofPostProcess) deliver(p);
    });
    Phase = TPhase::phFocused;
    return;
  }
  Phase = TPhase::phFocused;
  if (event.what & positionalEvents) {
    // Only the frontmost view under the mouse is asked; if it is disabled or masks the event out,
    // the views behind it do not get it either.
    deliver(FirstThat([&event](TView* p) { return p->ContainsMouse(event); }));
    return;
  }
  ForEach(deliver);
}

void TGroup::ChangeBounds(const TRect& bounds) {
  TPoint delta = (bounds.b - bounds.a) - Size;
  SetBounds(bounds);
  // A pure move needs no new bounds for the subviews. Growing from 40x10 to 50x10 gives the delta
  // (10, 0), which each subview's CalcBounds receives.
  if (delta.x == 0 && delta.y == 0) {
    DrawView();
    return;
  }
  ForEach([delta](TView* p) {
    TRect r;
    p->CalcBounds(r, delta);
    p->ChangeBounds(r);
  });
  Redraw();
}

void TGroup::SetState(std::uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfDragging)) {
    ForEach([state, enable](TView* p) { p->SetState(state & (sfActive | sfDragging), enable); });
  }
  if ((state & sfFocused) && Current != nullptr) Current->SetState(sfFocused, enable);
  if (state & sfExposed) {
    ForEach([enable](TView* p) {
      if (p->State & sfVisible) p->SetState(sfExposed, enable);
    });
    if (enable) Redraw();
  }
}

bool TGroup::Valid(std::uint16_t command) {
  // Releasing the focus concerns the current view alone; for other commands the walk stops at the
  // first subview that refuses.
  if (command == cmReleasedFocus) return Current == nullptr || Current->Valid(command);
  return FirstThat([command](TView* p) { return !p->Valid(command); }) == nullptr;
}

void TGroup::Awaken() {
  ForEach([](TView* p) { p->Awaken(); });
}

std::uint16_t TGroup::Execute() {
  do {
    // Starting again from 0 matters after a refusal: when Valid turns the command down, the loop
    // goes on as if nothing had ended it.
    EndState = 0;
    do {
      TEvent e;
      GetEvent(e);
      HandleEvent(e);
      if (e.what != evNothing) EventError(e);
      // An EndState already set is kept. A group without an owner ends with cmQuit, a nested one
      // with cmCancel.
      if (QuitAll && EndState == 0) EndState = Owner == nullptr ? cmQuit : cmCancel;
    } while (EndState == 0);
  } while (!QuitAll && !Valid(EndState));
  return EndState;
}

void TGroup::EndModal(std::uint16_t command) {
  if (State & sfModal)
    EndState = command;
  else
    TView::EndModal(command);
}

void TGroup::EventError(TEvent& event) {
  if (Owner != nullptr) Owner->EventError(event);
}

std::uint16_t TGroup::ExecView(TView* p) {
  if (p == nullptr) return cmCancel;
  std::uint16_t saveOptions = p->Options;
  TGroup* saveOwner = p->Owner;
  TView* saveCurrent = Current;
  TCommandSet saveCommands;
  GetCommands(saveCommands);
  p->Options &= static_cast<std::uint16_t>(~ofSelectable);
  p->SetState(sfModal, true);
  // enterSelect leaves the old current view its sfSelected bit, which is why the way back with
  // leaveSelect need not set it again.
  SetCurrent(p, TSelectMode::enterSelect);
  if (saveOwner == nullptr) Insert(p);
  std::uint16_t result = p->Execute();
  // The selection goes back before p leaves: removing the current view would
  // select another one, and a nested run (a menu box under the menu bar)
  // would then leave the view selected before it without its selected state.
  SetCurrent(saveCurrent, TSelectMode::leaveSelect);
  if (saveOwner == nullptr) Remove(p);
  p->SetState(sfModal, false);
  p->Options = saveOptions;
  SetCommands(saveCommands);
  return result;
}

std::size_t TGroup::DataSize() {
  std::size_t n = 0;
  for (TView* p : Subviews_) n += p->DataSize();
  return n;
}

void TGroup::GetData(void* rec) {
  auto* at = static_cast<unsigned char*>(rec);
  // Records follow each other without gaps in insertion order: after an input line with MaxLen 10,
  // which takes 11 bytes, the next record begins 11 bytes further on. The caller provides
  // DataSize() bytes.
  for (TView* p : Subviews_) {
    p->GetData(at);
    at += p->DataSize();
  }
}

void TGroup::SetData(const void* rec) {
  const auto* at = static_cast<const unsigned char*>(rec);
  for (TView* p : Subviews_) {
    p->SetData(at);
    at += p->DataSize();
  }
}

std::uint16_t TGroup::GetHelpCtx() {
  std::uint16_t h = Current != nullptr ? Current->GetHelpCtx() : std::uint16_t{hcNoContext};
  return h == hcNoContext ? TView::GetHelpCtx() : h;
}

void TGroup::FocusView(TView* p, bool enable) {
  if ((State & sfFocused) && p != nullptr) p->SetState(sfFocused, enable);
}

void TGroup::SelectView(TView* p, bool enable) {
  if (p != nullptr) p->SetState(sfSelected, enable);
}

void TGroup::SetCurrent(TView* p, TSelectMode mode) {
  if (Current == p) return;
  // The old view loses the focus before the new one gets it. Current changes last, so during these
  // SetState calls it still names the old view.
  FocusView(Current, false);
  if (mode != TSelectMode::enterSelect) SelectView(Current, false);
  if (mode != TSelectMode::leaveSelect) SelectView(p, true);
  FocusView(p, true);
  Current = p;
}

TView* TGroup::FindNext(bool forwards) const {
  int n = static_cast<int>(Subviews_.size());
  if (n == 0) return nullptr;
  // The walk tests its starting point last: with three views and index 2 current, forwards visits
  // 0, 1, 2. Without a current view it begins at index 0 forwards and at n - 1 backwards.
  int start = Current != nullptr ? IndexOf(Current) : (forwards ? n - 1 : 0);
  int i = start;
  do {
    i = forwards ? (i + 1) % n : (i + n - 1) % n;
    TView* p = Subviews_[static_cast<size_t>(i)];
    if ((p->State & (sfVisible | sfDisabled)) == sfVisible && (p->Options & ofSelectable)) return p;
  } while (i != start);
  return nullptr;
}

void TGroup::SelectNext(bool forwards) {
  TView* p = FindNext(forwards);
  if (p != nullptr && p != Current) p->Select();
}

bool TGroup::FocusNext(bool forwards) {
  TView* p = FindNext(forwards);
  // Having nothing to move to counts as success; false means that the current view would not let
  // go.
  return p == nullptr || Focus(p);
}

bool TGroup::Focus(TView* p) {
  if (Current != nullptr && Current != p && !Current->Valid(cmReleasedFocus)) return false;
  p->Select();
  return true;
}
