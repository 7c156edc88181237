// TView: a rectangle of the screen that draws itself and handles events.
// Every visible element of the program derives from it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "tv/command_set.h"
#include "tv/commands.h"
#include "tv/draw_buffer.h"
#include "tv/event.h"
#include "tv/objects.h"
#include "tv/palette.h"

class TGroup;

// State flags.
enum : std::uint16_t {
  sfVisible = 0x001,
  sfCursorVis = 0x002,
  sfCursorIns = 0x004,
  sfShadow = 0x008,
  sfActive = 0x010,
  sfSelected = 0x020,
  sfFocused = 0x040,
  sfDragging = 0x080,
  sfDisabled = 0x100,
  sfModal = 0x200,
  sfDefault = 0x400,
  sfExposed = 0x800,
};

// Option flags.
enum : std::uint16_t {
  ofSelectable = 0x001,
  ofTopSelect = 0x002,
  ofFirstClick = 0x004,
  ofFramed = 0x008,
  ofPreProcess = 0x010,
  ofPostProcess = 0x020,
  ofBuffered = 0x040,
  ofTileable = 0x080,
  ofCenterX = 0x100,
  ofCenterY = 0x200,
  ofCentered = 0x300,
  ofValidate = 0x400,
};

// Grow mode flags: which edges follow the owner's lower-right corner when it moves.
enum : std::uint8_t {
  gfGrowLoX = 0x01,
  gfGrowLoY = 0x02,
  gfGrowHiX = 0x04,
  gfGrowHiY = 0x08,
  gfGrowAll = 0x0F,
  gfGrowRel = 0x10,
};

// Drag mode flags.
enum : std::uint8_t {
  dmDragMove = 0x01,
  dmDragGrow = 0x02,
  dmLimitLoX = 0x10,
  dmLimitLoY = 0x20,
  dmLimitHiX = 0x40,
  dmLimitHiY = 0x80,
  dmLimitAll = 0xF0,
};

// The attribute of cells under a view's shadow (the characters stay).
constexpr std::uint8_t kShadowAttr = 0x08;

class TView {
 public:
  explicit TView(const TRect& bounds);
  // Removes the view from its owner.
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // Geometry. Bounds are in the owner's coordinates, the extent in the view's own.
  TRect GetBounds() const;
  TRect GetExtent() const;
  void SetBounds(const TRect& bounds);
  virtual void ChangeBounds(const TRect& bounds);
  // Moves and sizes the view to bounds, kept within SizeLimits, and redraws.
  void Locate(TRect& bounds);
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  virtual void SizeLimits(TPoint& min, TPoint& max);
  // New bounds after the owner's size changed by delta, by GrowMode.
  virtual void CalcBounds(TRect& bounds, TPoint delta);
  TPoint MakeGlobal(TPoint source) const;
  TPoint MakeLocal(TPoint source) const;
  bool MouseInView(TPoint mouse) const;
  bool ContainsMouse(const TEvent& event) const;

  // Drawing. Draw fills the whole extent; DrawView draws only when exposed.
  virtual void Draw();
  void DrawView();
  // True when the view and all its owners up to the application are visible
  // and at least one cell of the view is not covered by views in front.
  bool Exposed() const;
  // True when the cell (x, y) of the view is visible on the screen.
  bool CellVisible(int x, int y) const;
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buf);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf);
  void WriteChar(int x, int y, std::uint8_t ch, std::uint8_t color, int count);

  // Colours. GetColor maps one (low byte) or two (both bytes) colour indexes
  // through the palettes of the view and its owners to attributes.
  virtual const TPalette& GetPalette() const;
  std::uint8_t MapColor(std::uint8_t index) const;
  std::uint16_t GetColor(std::uint16_t color) const;

  // Cursor.
  void ShowCursor();
  void HideCursor();
  void SetCursor(int x, int y);

  // Events.
  virtual void HandleEvent(TEvent& event);
  virtual void GetEvent(TEvent& event);
  virtual void PutEvent(const TEvent& event);
  void ClearEvent(TEvent& event);
  // Waits for the next mouse event of mask; false when the mouse button went up.
  bool MouseEvent(TEvent& event, std::uint16_t mask);
  // Waits for the next key.
  void KeyEvent(TEvent& event);
  virtual std::uint16_t GetHelpCtx();

  // State.
  virtual void SetState(std::uint16_t state, bool enable);
  bool GetState(std::uint16_t state) const { return (State & state) == state; }
  void Select();
  void Show();
  void Hide();
  void MakeFirst();
  // Places the view just in front of target (nullptr: in front of all).
  void PutInFrontOf(TView* target);
  virtual bool Valid(std::uint16_t command);
  virtual void Awaken() {}

  // Modal execution: the view's Execute runs until EndModal.
  virtual std::uint16_t Execute();
  virtual void EndModal(std::uint16_t command);
  // The innermost modal view this view belongs to.
  TView* TopView();

  // Data records exchanged with dialogs.
  virtual std::size_t DataSize();
  virtual void GetData(void* rec);
  virtual void SetData(const void* rec);

  // Dragging (move and resize) by mouse or keyboard.
  void DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // Commands 0..255 can be disabled; changes are broadcast from the idle cycle.
  static bool CommandEnabled(std::uint16_t command);
  static void EnableCommand(std::uint16_t command);
  static void DisableCommand(std::uint16_t command);
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static void GetCommands(TCommandSet& commands);
  static void SetCommands(const TCommandSet& commands);
  static TCommandSet CurCommandSet;
  static bool CommandSetChanged;
  static bool ShowMarkers;

  TGroup* Owner = nullptr;
  TPoint Origin, Size, Cursor;
  std::uint8_t GrowMode = 0;
  std::uint8_t DragMode = dmLimitLoY;
  std::uint16_t HelpCtx = hcNoContext;
  std::uint16_t State = sfVisible;
  std::uint16_t Options = 0;
  std::uint16_t EventMask = evMouseDown | evKeyDown | evCommand;

 protected:
  // Writes count cells at (x, y) of the view, clipped to the view, its owners
  // and the views in front of it.
  void WriteCells(int x, int y, const platform::Cell* cells, int count);
  friend class TGroup;
};

// The framework's message helper: sends an event of class what with command and
// info to receiver; returns the infoPtr of the event if it was handled, else nullptr.
void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* info);
