#include "platform/terminal_output.h"

#include <utility>

namespace platform {

namespace {

// The terminal colour of each PC colour 0-7 (PC 1 is blue, ANSI 1 red).
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kBright = 8;

int DepthOf(int colors) {
  if (colors >= 16) return 16;
  return colors >= 8 ? 8 : 0;
}

// The sequences that set colours 0 to depth - 1.
std::vector<std::string> ColorSequences(const std::function<std::string(int)>& set, int depth) {
  std::vector<std::string> sequences;
  for (int color = 0; color < depth; ++color) sequences.push_back(set(color));
  return sequences;
}

// Padding: "$<" digits, '.', '*' or '/' ">".
std::size_t PaddingLength(std::string_view text) {
  if (text.size() < 3 || text[0] != '$' || text[1] != '<') return 0;
  for (std::size_t i = 2; i < text.size(); ++i) {
    char c = text[i];
    if (c == '>') return i > 2 ? i + 1 : 0;
    if (!(c >= '0' && c <= '9') && c != '.' && c != '*' && c != '/') return 0;
  }
  return 0;
}

}  // namespace

TerminalLook LookOf(std::uint8_t attribute, int colors) {
  int depth = DepthOf(colors);
  int pcForeground = attribute & 0x0F;
  int pcBackground = (attribute >> 4) & 0x0F;
  bool brightForeground = (pcForeground & kBright) != 0;
  TerminalLook look;
  if (depth == 0) {
    look.Reverse = (pcBackground & 0x07) != 0;
    look.Underline = !look.Reverse && (pcForeground & 0x07) == 1;
    look.Bold = brightForeground && (look.Reverse || (pcForeground & 0x07) != 0);
    return look;
  }
  look.Foreground = kAnsiOfPc[pcForeground & 0x07];
  look.Background = kAnsiOfPc[pcBackground & 0x07];
  if (depth == 16) {
    if (brightForeground) look.Foreground += kBright;
    if ((pcBackground & kBright) != 0) look.Background += kBright;
  } else {
    look.Bold = brightForeground;
  }
  return look;
}

std::string WithoutPadding(std::string_view sequence) {
  std::string result;
  while (!sequence.empty()) {
    std::size_t padding = PaddingLength(sequence);
    if (padding == 0) result.push_back(sequence.front());
    sequence.remove_prefix(padding == 0 ? 1 : padding);
  }
  return result;
}

TerminalOutput::TerminalOutput(TerminalCodes codes) : codes_(std::move(codes)) {
  for (std::size_t attribute = 0; attribute < looks_.size(); ++attribute) {
    looks_[attribute] = LookOf(static_cast<std::uint8_t>(attribute), codes_.Colors);
  }
  int depth = DepthOf(codes_.Colors);
  if (depth > 0) {
    foregrounds_ = ColorSequences(codes_.Foreground, depth);
    backgrounds_ = ColorSequences(codes_.Background, depth);
  }
}

void TerminalOutput::Send(const CellDiff& cells, const std::vector<CellRun>& runs,
                          std::string& out) {
  for (const CellRun& run : runs) SendRun(cells, run, out);
}

// Within a run the cursor moves on by itself. After the last column it stands
// on the margin or past it, depending on the terminal; the column recorded
// then is that of no cell, so the next cell is addressed.
void TerminalOutput::SendRun(const CellDiff& cells, const CellRun& run, std::string& out) {
  int end = run.Col + run.Count;
  if (codes_.CornerScrolls && run.Row == cells.Rows() - 1 && end == cells.Columns()) --end;
  if (end <= run.Col) return;
  MoveTo(run.Row, run.Col, out);
  const GlyphTable& glyphs = *codes_.Glyphs;
  for (int col = run.Col; col < end; ++col) {
    Cell cell = cells.At(run.Row, col);
    SetAttribute(CellAttr(cell), out);
    const Glyph& glyph = glyphs[CellChar(cell)];
    SetLineDrawing(glyph.LineDrawing, out);
    out += glyph.Text;
  }
  col_ = end;
}

void TerminalOutput::MoveTo(int row, int col, std::string& out) {
  if (row == row_ && col == col_) return;
  out += codes_.Address(row, col);
  row_ = row;
  col_ = col;
}

// Bold, reverse and underline can only be switched off by a reset of every
// attribute, which also drops the colours; only what differs from the last
// look is sent.
void TerminalOutput::SetAttribute(std::uint8_t attribute, std::string& out) {
  if (attribute == attribute_) return;
  attribute_ = attribute;
  const TerminalLook& look = looks_[attribute];
  TerminalLook was = look_.value_or(TerminalLook{});
  if (!look_ || (was.Bold && !look.Bold) || (was.Reverse && !look.Reverse) ||
      (was.Underline && !look.Underline)) {
    out += codes_.Reset;
    was = TerminalLook{};
    lineDrawing_.reset();
  }
  if (look.Bold && !was.Bold) out += codes_.Bold;
  if (look.Reverse && !was.Reverse) out += codes_.Reverse;
  if (look.Underline && !was.Underline) out += codes_.Underline;
  if (look.Foreground >= 0 && look.Foreground != was.Foreground) {
    out += foregrounds_[static_cast<std::size_t>(look.Foreground)];
  }
  if (look.Background >= 0 && look.Background != was.Background) {
    out += backgrounds_[static_cast<std::size_t>(look.Background)];
  }
  look_ = look;
}

void TerminalOutput::SetLineDrawing(bool on, std::string& out) {
  if (lineDrawing_ == on) return;
  // A terminal without the sequences never gets a line-drawing glyph.
  out += on ? codes_.LineDrawingOn : codes_.LineDrawingOff;
  lineDrawing_ = on;
}

void TerminalOutput::Leave(std::string& out) {
  if (lineDrawing_ != false) out += codes_.LineDrawingOff;
  out += codes_.Reset;
  if (codes_.Colors > 0) out += codes_.DefaultColors;
  Forget();
}

void TerminalOutput::Forget() {
  row_ = col_ = -1;
  attribute_ = -1;
  look_.reset();
  lineDrawing_.reset();
}

}  // namespace platform
