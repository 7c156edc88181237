#include "tv/menu_view.h"

#include <cctype>
#include <memory>

#include "tv/group.h"
#include "tv/menu_box.h"

using platform::kbDown, platform::kbEnd, platform::kbEnter, platform::kbEsc, platform::kbF10,
    platform::kbHome, platform::kbLeft, platform::kbRight, platform::kbUp;

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TView(bounds), Menu(menu), ParentMenu(parentMenu) {
  EventMask |= evBroadcast;
  UpdateMenu(Menu);
}

const TPalette& TMenuView::GetPalette() const {
  static const TPalette p("\x02\x03\x04\x05\x06\x07");
  return p;
}

std::uint16_t MenuEntryColors(const TView& view, bool selected, bool disabled) {
  if (disabled) return view.GetColor(selected ? 0x0505 : 0x0202);
  return view.GetColor(selected ? 0x0604 : 0x0301);
}

int MoveMenuLabel(TDrawBuffer& b, int x, std::string_view text, std::uint16_t colors) {
  int width = CStrLen(text) + 2;
  b.MoveChar(x, ' ', static_cast<std::uint8_t>(colors), width);
  b.MoveCStr(x + 1, text, colors);
  return width;
}

std::uint16_t TMenuView::EntryColors(const TMenuItem& item) const {
  return MenuEntryColors(*this, &item == Current, item.Disabled);
}

TMenuView* TMenuView::TopMenu() {
  TMenuView* p = this;
  while (p->ParentMenu != nullptr) p = p->ParentMenu;
  return p;
}

namespace {

// Whether an entry can be opened or chosen now. The command set is asked as
// well as the Disabled flag, which follows it only at the next broadcast.
bool Choosable(const TMenuItem& p) {
  return !p.IsSeparator() && !p.Disabled &&
         (p.SubMenu != nullptr || TView::CommandEnabled(p.Command));
}

TMenuItem* FindHotKey(TMenuItem* p, std::uint16_t keyCode) {
  for (; p != nullptr; p = p->Next) {
    if (!Choosable(*p)) continue;
    if (p->SubMenu != nullptr) {
      if (TMenuItem* found = FindHotKey(p->SubMenu->Items, keyCode)) return found;
    } else if (p->KeyCode != 0 && p->KeyCode == keyCode) {
      return p;
    }
  }
  return nullptr;
}

}  // namespace

TMenuItem* TMenuView::FindItem(char ch) {
  if (ch == 0 || Menu == nullptr) return nullptr;
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  for (TMenuItem* p = Menu->Items; p != nullptr; p = p->Next)
    if (Choosable(*p) && HotLetter(p->Name) == upper) return p;
  return nullptr;
}

TMenuItem* TMenuView::HotKey(std::uint16_t keyCode) {
  return keyCode == 0 || Menu == nullptr ? nullptr : FindHotKey(Menu->Items, keyCode);
}

TRect TMenuView::GetItemRect(TMenuItem*) { return TRect(0, 0, 0, 0); }

std::uint16_t TMenuView::GetHelpCtx() {
  for (TMenuView* c = this; c != nullptr; c = c->ParentMenu) {
    const TMenuItem* p = c->Current;
    if (p != nullptr && !p->IsSeparator() && p->HelpCtx != hcNoContext) return p->HelpCtx;
  }
  return HelpCtx;
}

TMenuView* TMenuView::NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu) {
  return new TMenuBox(bounds, menu, parentMenu);
}

void TMenuView::Open(TEvent& event) {
  PutEvent(event);
  std::uint16_t command = Owner != nullptr ? Owner->ExecView(this) : 0;
  if (command != 0 && CommandEnabled(command)) PutEvent(MakeCommandEvent(evCommand, command));
  ClearEvent(event);
}

void TMenuView::HandleEvent(TEvent& event) {
  if (Menu == nullptr) return;
  switch (event.what) {
    case evMouseDown:
      Open(event);
      break;
    case evKeyDown: {
      std::uint16_t code = event.keyDown.keyCode;
      if (code == kbF10 || FindItem(platform::LetterOfAltCode(code)) != nullptr) {
        Open(event);
      } else if (TMenuItem* p = HotKey(code)) {
        event = MakeCommandEvent(evCommand, p->Command);
      }
      break;
    }
    case evCommand:
      if (event.message.command == cmMenu) Open(event);
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged && UpdateMenu(Menu)) DrawView();
      break;
    default:
      break;
  }
}

// The modal loop. Each event yields an action: Nothing keeps the menu open,
// Select opens or chooses the highlighted entry, Return leaves the menu. An
// event that made a submenu return unhandled (a click elsewhere, an arrow key
// to move along the bar, Alt+letter of another bar entry) is put back for the
// parent menu to act on. A quit request ends every level at once.
std::uint16_t TMenuView::Execute() {
  if (Menu == nullptr) return 0;
  Session run;
  // Show the highlight at once: GetEvent may wait for input before returning.
  Current = Menu->Default;
  TMenuItem* shown = Current;
  DrawView();
  TEvent e;
  Action action;
  do {
    GetEvent(e);
    action = Dispatch(e, run);
    if (shown != Current) {
      shown = Current;
      DrawView();
    }
    OpenOrChoose(e, action, run);
    if (run.result != 0 && CommandEnabled(run.result)) {
      action = Action::Return;
      ClearEvent(e);
    } else {
      run.result = 0;
    }
  } while (action != Action::Return && !TGroup::QuitAll);
  if (e.what != evNothing && (ParentMenu != nullptr || e.what == evCommand)) PutEvent(e);
  if (Current != nullptr) {
    Menu->Default = Current;
    Current = nullptr;
    DrawView();
  }
  return run.result;
}

TMenuView::Action TMenuView::Dispatch(TEvent& e, Session& run) {
  switch (e.what) {
    case evMouseDown:
      return MouseDown(e, run);
    case evMouseUp:
      return MouseUp(e, run);
    case evMouseMove:
      return MouseMove(e, run);
    case evKeyDown:
      return KeyDown(e, run);
    case evCommand:
      return Command(e, run);
    default:
      return Action::Nothing;
  }
}

void TMenuView::OpenOrChoose(const TEvent& e, Action action, Session& run) {
  bool wanted = action == Action::Select || (action == Action::Nothing && run.autoSelect);
  if (!wanted || Current == nullptr || !Choosable(*Current)) return;
  if (Current->SubMenu == nullptr) {
    if (action == Action::Select) run.result = Current->Command;
    return;
  }
  if (Owner == nullptr) return;
  // A mouse press or drag goes on into the submenu, which tracks it further.
  if (e.what & (evMouseDown | evMouseMove)) PutEvent(e);
  TRect r = GetItemRect(Current);
  r.a.x += Origin.x - (Horizontal() ? 1 : 0);
  r.a.y = r.b.y + Origin.y;
  r.b = Owner->Size;
  std::unique_ptr<TMenuView> box(TopMenu()->NewSubView(r, Current->SubMenu, this));
  run.result = Owner->ExecView(box.get());
}

TMenuView::Action TMenuView::MouseDown(const TEvent& e, Session& run) {
  if (!MouseInView(e.mouse.where) && !MouseInOwner(e)) return Action::Return;
  TrackMouse(e, run);
  if (Horizontal()) run.autoSelect = true;
  return Action::Nothing;
}

TMenuView::Action TMenuView::MouseUp(const TEvent& e, Session& run) {
  TrackMouse(e, run);
  if (MouseInOwner(e)) {
    Current = Menu->Default;
    return Action::Nothing;
  }
  if (Current != nullptr && !Current->IsSeparator()) return Action::Select;
  if (run.mouseActive || MouseInView(e.mouse.where)) return Action::Return;
  Current = Menu->Default != nullptr ? Menu->Default : Menu->Items;
  return Action::Nothing;
}

TMenuView::Action TMenuView::MouseMove(const TEvent& e, Session& run) {
  if (e.mouse.buttons == 0) return Action::Nothing;
  TrackMouse(e, run);
  bool here = MouseInView(e.mouse.where) || MouseInOwner(e);
  return !here && MouseInMenus(e) ? Action::Return : Action::Nothing;
}

TMenuView::Action TMenuView::KeyDown(TEvent& e, Session& run) {
  switch (e.keyDown.keyCode) {
    case kbUp:
    case kbDown:
      if (!Horizontal())
        TrackKey(e.keyDown.keyCode == kbDown);
      else if (e.keyDown.keyCode == kbDown)
        run.autoSelect = true;
      return Action::Nothing;
    case kbLeft:
    case kbRight:
      if (ParentMenu != nullptr) return Action::Return;
      TrackKey(e.keyDown.keyCode == kbRight);
      return Action::Nothing;
    case kbHome:
    case kbEnd:
      if (!Horizontal() && Menu->Items != nullptr) {
        // Home: the first entry that is not a line; End: one step back from the first.
        Current = Menu->Items;
        if (e.keyDown.keyCode == kbEnd || Current->IsSeparator())
          TrackKey(e.keyDown.keyCode == kbHome);
      }
      return Action::Nothing;
    case kbEnter:
      if (Horizontal()) run.autoSelect = true;
      return Action::Select;
    case kbEsc:
      // Esc in a box under the bar closes the bar too; in a nested box it
      // returns to the box it came from.
      if (ParentMenu == nullptr || !ParentMenu->Horizontal()) ClearEvent(e);
      return Action::Return;
    case kbF10:
      if (Horizontal()) run.autoSelect = true;
      return Action::Nothing;
    default:
      return Letter(e, run);
  }
}

TMenuView::Action TMenuView::Letter(const TEvent& e, Session& run) {
  TMenuView* target = this;
  char ch = platform::LetterOfAltCode(e.keyDown.keyCode);
  if (ch != 0)
    target = TopMenu();
  else
    ch = static_cast<char>(e.keyDown.charCode());
  TMenuItem* p = target->FindItem(ch);
  if (p == nullptr) {
    TMenuItem* hot = TopMenu()->HotKey(e.keyDown.keyCode);
    if (hot == nullptr) return Action::Nothing;
    run.result = hot->Command;
    return Action::Return;
  }
  if (target == this) {
    if (Horizontal()) run.autoSelect = true;
    Current = p;
    return Action::Select;
  }
  // Alt+letter of another bar entry: back to the bar, which opens that entry.
  return ParentMenu != target || ParentMenu->Current != p ? Action::Return : Action::Nothing;
}

TMenuView::Action TMenuView::Command(TEvent& e, Session& run) {
  if (e.message.command != cmMenu) return Action::Return;
  run.autoSelect = false;
  if (ParentMenu != nullptr) return Action::Return;
  ClearEvent(e);
  return Action::Nothing;
}

void TMenuView::TrackMouse(const TEvent& e, Session& run) {
  TPoint mouse = MakeLocal(e.mouse.where);
  for (Current = Menu->Items; Current != nullptr; Current = Current->Next) {
    if (GetItemRect(Current).Contains(mouse)) {
      run.mouseActive = true;
      return;
    }
  }
}

void TMenuView::TrackKey(bool forwards) {
  if (Current == nullptr) return;
  // Steps over separators; a full circle without another entry stays put.
  TMenuItem* start = Current;
  do {
    if (forwards) {
      Current = Current->Next != nullptr ? Current->Next : Menu->Items;
    } else {
      // The entry before Current; before the first one comes the last.
      TMenuItem* prev = Menu->Items;
      while (prev->Next != Current && prev->Next != nullptr) prev = prev->Next;
      Current = prev;
    }
  } while (Current->IsSeparator() && Current != start);
}

bool TMenuView::MouseInOwner(const TEvent& e) const {
  if (ParentMenu == nullptr || !ParentMenu->Horizontal() || ParentMenu->Current == nullptr)
    return false;
  TPoint mouse = ParentMenu->MakeLocal(e.mouse.where);
  return ParentMenu->GetItemRect(ParentMenu->Current).Contains(mouse);
}

bool TMenuView::MouseInMenus(const TEvent& e) const {
  for (const TMenuView* p = ParentMenu; p != nullptr; p = p->ParentMenu)
    if (p->MouseInView(e.mouse.where)) return true;
  return false;
}
