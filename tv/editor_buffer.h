// TEditBuffer: the text of an editor in one gap buffer of bounded size, with
// the line and word arithmetic the editor moves by. It knows nothing of views.
//
// Positions are offsets into the text, 0..Length(). A line ends at LF; a CR
// right before the LF belongs to the line end, so "ab\r\ncd" and "ab\ncd" are
// both the lines "ab" and "cd", and a position never lies between CR and LF
// when it is reached by the movements below. A lone CR is an ordinary byte.
// Columns count tabs to the next multiple of kTabSize.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The most bytes an editor holds: a file must be smaller than 65520 bytes.
constexpr std::size_t kMaxEditSize = 65519;
constexpr int kTabSize = 8;

// Letters (ASCII and the accented letters of CP437), digits and '_'.
bool IsWordChar(char ch);

class TEditBuffer {
 public:
  // limit: the most bytes the text may have, at most kMaxEditSize.
  explicit TEditBuffer(std::size_t limit = kMaxEditSize);

  std::size_t Length() const { return data_.size() - GapLength(); }
  std::size_t Limit() const { return limit_; }
  // The byte at pos; pos must be below Length().
  char At(std::size_t pos) const { return pos < gapStart_ ? data_[pos] : data_[pos + GapLength()]; }
  // The bytes from from to to (both clamped to the text).
  std::string Text(std::size_t from, std::size_t to) const;
  std::string Text() const { return Text(0, Length()); }

  // Replaces the bytes from..to (from <= to <= Length()) by text. False, and
  // nothing changed, when the range is wrong or the result would be longer
  // than Limit().
  bool Replace(std::size_t from, std::size_t to, std::string_view text);
  // Replaces the whole text; false (nothing changed) when it is too long.
  bool Assign(std::string_view text) { return Replace(0, Length(), text); }

  // The number of lines: one more than the number of LFs.
  int LineCount() const { return lineBreaks_ + 1; }
  // The line index of pos (0-based).
  int LineOf(std::size_t pos) const;

  std::size_t LineStart(std::size_t pos) const;
  // Where the line of pos ends: its CR LF or LF, or Length() on the last line.
  std::size_t LineEnd(std::size_t pos) const;
  // The start of the line after pos's, or Length() on the last line.
  std::size_t NextLine(std::size_t pos) const;
  // The start of the line count lines after (count < 0: before) pos's line,
  // stopping at the first and the last line.
  std::size_t LineMove(std::size_t pos, int count) const;
  // The start of line index line, clamped to the existing lines.
  std::size_t StartOfLine(int line) const { return LineMove(0, line); }

  // One character on; CR LF counts as one character.
  std::size_t NextChar(std::size_t pos) const;
  std::size_t PrevChar(std::size_t pos) const;
  // Past the rest of the word at pos and the non-word bytes after it.
  std::size_t NextWord(std::size_t pos) const;
  // Back over non-word bytes, then to the start of the word before them.
  std::size_t PrevWord(std::size_t pos) const;

  // The screen column of pos within its line.
  int ColumnOf(std::size_t pos) const;
  // The position on the line starting at lineStart that shows at column col:
  // within a tab, the tab itself; past the end of the line, its end.
  std::size_t PosOfColumn(std::size_t lineStart, int col) const;

 private:
  std::size_t GapLength() const { return gapEnd_ - gapStart_; }
  void MoveGap(std::size_t pos);
  // Makes the gap at least size bytes long.
  void ReserveGap(std::size_t size);
  int CountBreaks(std::size_t from, std::size_t to) const;

  std::size_t limit_;
  // The text is data_[0, gapStart_) followed by data_[gapEnd_, size).
  std::vector<char> data_;
  std::size_t gapStart_ = 0;
  std::size_t gapEnd_ = 0;
  int lineBreaks_ = 0;
};
