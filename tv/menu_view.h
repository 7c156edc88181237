// TMenuView: what the menu bar and the drop-down boxes share: running a menu
// modally by keyboard and mouse, hot letters and hot keys, help contexts and
// following the command set.
#pragma once
#include <cstdint>
#include <string_view>

#include "tv/draw_buffer.h"
#include "tv/menu.h"
#include "tv/view.h"

class TMenuView : public TView {
 public:
  // The view does not own menu; TMenuBar owns the menu it shows.
  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  // Runs the menu until an entry is chosen (its command is returned) or the
  // menu is left (0). Submenus open as boxes in the owner, run the same way.
  std::uint16_t Execute() override;
  // The enabled entry whose hot letter is ch (either case), or nullptr.
  TMenuItem* FindItem(char ch);
  // The enabled entry, here or in a submenu, whose KeyCode is keyCode.
  TMenuItem* HotKey(std::uint16_t keyCode);
  // Where an entry lies, in the view's coordinates.
  virtual TRect GetItemRect(TMenuItem* item);
  // The help context of the highlighted entry of the innermost open menu.
  std::uint16_t GetHelpCtx() override;
  const TPalette& GetPalette() const override;
  // Hot keys become commands; Alt+hot letter, F10, cmMenu and a click open
  // the menu; cmCommandSetChanged updates the entries' Disabled flags.
  void HandleEvent(TEvent& event) override;
  // The view for a submenu of this one (a TMenuBox).
  virtual TMenuView* NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  TMenu* Menu;
  TMenuView* ParentMenu;
  TMenuItem* Current = nullptr;

 protected:
  // Text and shortcut attributes (low and high byte) for an entry as drawn now.
  std::uint16_t EntryColors(const TMenuItem& item) const;

 private:
  enum class Action : std::uint8_t { Nothing, Select, Return };
  struct Session {
    bool autoSelect = false;   // open the highlighted entry's submenu at once
    bool mouseActive = false;  // the mouse has been over an entry
    std::uint16_t result = 0;
  };

  bool Horizontal() const { return Size.y == 1; }
  TMenuView* TopMenu();
  Action Dispatch(TEvent& e, Session& run);
  Action MouseDown(const TEvent& e, Session& run);
  Action MouseUp(const TEvent& e, Session& run);
  Action MouseMove(const TEvent& e, Session& run);
  Action KeyDown(TEvent& e, Session& run);
  Action Letter(const TEvent& e, Session& run);
  Action Command(TEvent& e, Session& run);
  // Opens the highlighted entry's submenu or, for Select, chooses its command.
  void OpenOrChoose(const TEvent& e, Action action, Session& run);
  void TrackMouse(const TEvent& e, Session& run);
  void TrackKey(bool forwards);
  bool MouseInOwner(const TEvent& e) const;
  bool MouseInMenus(const TEvent& e) const;
  // Runs the menu from event (which Execute then reads first) and puts the
  // chosen command into the event queue.
  void Open(TEvent& event);
};

// Attributes of an entry of a menu or status line: the palettes of both put
// normal, disabled, shortcut, selected, selected disabled and selected
// shortcut in entries 1-6.
std::uint16_t MenuEntryColors(const TView& view, bool selected, bool disabled);
// Writes " text " at x with the hot letter in the shortcut colour; returns its width.
int MoveMenuLabel(TDrawBuffer& b, int x, std::string_view text, std::uint16_t colors);
