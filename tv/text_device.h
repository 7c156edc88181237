// TTextDevice: a scroller that text is written to. TTerminal: a text device
// that keeps the newest lines of what was written in a circular buffer and
// shows them like a teletype, the last line at the bottom.
#pragma once
#include <string_view>
#include <vector>

#include "tv/scroller.h"

class TTextDevice : public TScroller {
 public:
  using TScroller::TScroller;
  // Writes text to the device; returns the number of bytes taken.
  virtual int DoSputn(std::string_view text) = 0;
};

// The buffer holds the bytes from QueBack (the oldest kept, always the start
// of a line) up to QueFront (where the next byte goes), wrapping at BufSize;
// one byte always stays free, so QueFront == QueBack means empty. Lines end
// with a line feed (0Ah); every other byte, CR included, is kept and shown as
// it is. Limit.y counts the lines: the line feeds held plus the last line.
// Example, BufSize 8: "ab\ncde" fills bytes 0..5; "f\ngh" then needs the
// room of the oldest line "ab", so QueBack moves to 3 and the text wraps:
//   Buffer "gh\ncdef\n" (byte 2 is left over), QueBack 3, QueFront 2,
//   Limit.y 2, the lines "cdef" and "gh".
class TTerminal : public TTextDevice {
 public:
  // bufSize is at least 2.
  TTerminal(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, int bufSize);

  // Appends text, dropping the oldest whole lines while it does not fit, and
  // scrolls so that the last line is in view with the cursor after it. Text
  // longer than the whole buffer keeps only its end from a line start on.
  int DoSputn(std::string_view text) override;
  // Shows lines Delta.y.. of the buffer, from column Delta.x.
  void Draw() override;

  // Circular positions: one forward, one back.
  void BufInc(int& pos) const;
  void BufDec(int& pos) const;
  // True when amount more bytes fit without reaching QueBack.
  bool CanInsert(int amount) const;
  // The position after the next line feed from pos on, or QueFront.
  int NextLine(int pos) const;
  // The start of the line lines lines back from pos: 1 gives the start of
  // the line holding pos (the line after a line feed just before pos), 2
  // the line before it; QueBack when there are not so many. 0 gives pos.
  int PrevLines(int pos, int lines) const;
  bool QueEmpty() const { return QueFront == QueBack; }

  std::vector<char> Buffer;
  int BufSize;
  int QueFront = 0;
  int QueBack = 0;

 protected:
  // Copies text in at QueFront (which must have room) and advances it.
  void PutBytes(std::string_view text);
  // Moves QueBack past the oldest line; false when that line had no line
  // feed (it was the last one and the buffer is now empty).
  bool DropOldestLine();
  // The bytes from pos to the next line feed or QueFront.
  std::string LineAt(int pos) const;
};
