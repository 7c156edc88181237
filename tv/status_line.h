// TStatusLine: the bottom row with the keys of the current help context; an
// item's key or a click on it issues the item's command.
#pragma once
#include <cstdint>
#include <string>

#include "tv/view.h"

// One key of the status line. An empty Text makes an item that only has a
// key and is not drawn; KeyCode 0 makes one that reacts to clicks only.
// The item owns the rest of the list (Next).
struct TStatusItem {
  TStatusItem() = default;
  ~TStatusItem();
  TStatusItem(const TStatusItem&) = delete;
  TStatusItem& operator=(const TStatusItem&) = delete;

  std::string Text;  // "~x~" marks the part shown in the shortcut colour
  std::uint16_t KeyCode = 0;
  std::uint16_t Command = 0;
  TStatusItem* Next = nullptr;
};

// The items shown while the help context is within Min..Max. It owns Items
// and the rest of the list (Next).
struct TStatusDef {
  TStatusDef() = default;
  ~TStatusDef();
  TStatusDef(const TStatusDef&) = delete;
  TStatusDef& operator=(const TStatusDef&) = delete;

  std::uint16_t Min = 0, Max = 0;
  TStatusItem* Items = nullptr;
  TStatusDef* Next = nullptr;
};

TStatusDef* NewStatusDef(std::uint16_t min, std::uint16_t max, TStatusItem* items,
                         TStatusDef* next = nullptr);
TStatusItem* NewStatusKey(std::string text, std::uint16_t keyCode, std::uint16_t command,
                          TStatusItem* next = nullptr);

class TStatusLine : public TView {
 public:
  // Takes ownership of defs; the first def whose range holds the help
  // context is the one shown.
  TStatusLine(const TRect& bounds, TStatusDef* defs);
  ~TStatusLine() override;

  void Draw() override;
  const TPalette& GetPalette() const override;
  // A key of a shown item becomes its command in place; a click issues the
  // command of the item it is released on.
  void HandleEvent(TEvent& event) override;
  // Follows the help context of the innermost modal view; redraws on a change.
  void Update();

  TStatusDef* Defs;
  // The items shown now.
  TStatusItem* Items = nullptr;

 private:
  void FindItems();
  void DrawSelect(const TStatusItem* selected);
  TStatusItem* ItemAt(TPoint mouse) const;
  std::uint16_t ShownCtx_ = hcNoContext;
};
