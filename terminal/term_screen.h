// TTermScreen: the emulated character terminal: a fixed grid of 48 x 132
// cells, of which 80 columns are shown, with cursor, attributes, margins, tab stops, double-width
// rows, character sets and modes, changed by Interpret and drawn cell by cell as it is.
#pragma once
#include <cstdint>
#include <memory>

#include "terminal/cell_grid.h"
#include "terminal/seq_parser.h"
#include "tv/view.h"

namespace serial {
class RxRing;
}

// What save cursor keeps: the cursor and Attr; the VT100 form keeps the
// character sets in use, the host's origin mode and a pending wrap besides.
struct TSavedCursor {
  std::uint16_t Attr = 0;
  std::int16_t X = 0, Y = 0;
  std::uint8_t ShiftOut = 0, G0Set = 0, G1Set = 0;
  bool RelativeOrigin = false, WrapPending = false;
};

class TTermScreen : public TView {
 public:
  static constexpr int kRows = TCellGrid::kRows;
  static constexpr int kColumns = TCellGrid::kColumns;
  // The columns the screen shows and the host writes in: 80, as on a VT100,
  // however wide the view is.
  static constexpr int kShownColumns = 80;
  // The columns of the host's 132-column mode: the cursor moves and the
  // host writes in all of them; what lies beyond the shown columns is kept
  // but not drawn.
  static constexpr int kLineColumns = kColumns;

  // Selectable, cursor shown at (0, 0), a clear pending, autowrap on, the
  // scrolling region the whole usable area; everything else zero.
  explicit TTermScreen(const TRect& bounds);

  // Performs a pending clear (which also homes the cursor and resets Attr),
  // then writes the cells of the usable area as they are; the view's cells
  // beyond it are blank.
  void Draw() override;

  // The cursor to (CurX, CurY) and one redraw.
  void ShowNow();
  // Shows what Interpret left to show under DeferShow; true when it did.
  bool ShowPending();

  // The usable area: the view's size limited to the grid's rows and to the
  // shown columns, at least one cell. Every cursor and margin the
  // interpreter sets lies within the grid.
  int Rows() const { return Size.y < 1 ? 1 : Size.y > kRows ? kRows : Size.y; }
  int Columns() const { return Size.x < 1 ? 1 : Size.x > kShownColumns ? kShownColumns : Size.x; }
  // The columns of a line, that the cursor moves in and the editing takes:
  // 132 in the host's 132-column mode, else the usable ones.
  int LineColumns() const { return ColumnMode132 ? kLineColumns : Columns(); }

  // A clear is due at the next Draw; while it is set Interpret takes no bytes.
  bool ClearPending = false;
  // Cells[row][column]; low byte: CP437 character, high byte: attribute.
  TCellGrid Cells;
  bool TabStops[kLineColumns]{};
  // This view's own read index into the ring (0..8191). Set it to the ring's
  // RxHead when the view starts reading, and to 0 after every opening of the
  // port (an opening empties the ring).
  std::uint16_t ReadPos = 0;
  // How many of the ring's Written bytes this view has read (or skipped),
  // and the ring's Resets it counts from; kept by Interpret.
  std::uint64_t ReadCount = 0;
  std::uint32_t ReadResets = 0;
  std::uint16_t Attr = 0;       // for new characters, in the high byte
  std::uint16_t EraseAttr = 0;  // for the erase functions; 0700h after every clear
  std::int16_t CurX = 0, CurY = 0;
  TSavedCursor Saved;
  std::int16_t MarginTop = 0, MarginBottom = 0;
  std::uint8_t ShiftOut = 0;  // 0: G0 in use, 1: G1
  std::uint8_t G0Set = 0;     // character set 0, 1 or 2 designated as G0
  std::uint8_t G1Set = 0;
  bool OriginMode = false;  // the scrolling region is in force
  // The host's origin mode alone (private mode 6, not the margins): the
  // VT100 cursor position counts rows from the top margin.
  bool RelativeOrigin = false;
  bool ReverseScreen = false;  // stored and reset, not drawn
  bool AutoWrap = false;
  // The host's 132-column mode (private mode 3).
  bool ColumnMode132 = false;
  bool Vt52Mode = false;
  bool WideLine[kRows]{};
  bool NewLineMode = false;
  // Insert mode: a printed character pushes the rest of the row right.
  bool InsertMode = false;
  bool AlignPending = false;  // the pending clear fills with "E"
  bool PendingCR = false;     // carried out at the end of the step
  bool PendingLF = false;
  // The last column was written with AutoWrap: the next printed character
  // goes to the start of the next row first, unless the cursor is moved
  // before it (so a host may write the last cell of the last row).
  bool WrapPending = false;
  // A VT52 direct cursor address awaits its coordinates: 2 the row, 1 the
  // column; AddressRow holds the row taken.
  std::uint8_t AddressBytes = 0;
  std::int16_t AddressRow = 0;
  TStep Step;
  std::unique_ptr<TSeqParser> Parser;
  // The ring this view reads (the port's, kept alive by its owner); Interpret
  // takes nothing while it is null.
  const serial::RxRing* Ring = nullptr;
  // While set, Interpret leaves the showing of what it took to ShowPending
  // (drawing is paced to what a person can see); ShowWaiting tells that
  // there is something to show.
  bool DeferShow = false;
  bool ShowWaiting = false;

 private:
  void PerformClear();
};
