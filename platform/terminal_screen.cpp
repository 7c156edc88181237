#include "platform/terminal_screen.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

// Last: curses defines names that clash with the standard library's.
#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace platform {

namespace {

constexpr char kMouseOn[] = "\033[?1000h\033[?1002h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1006l\033[?1002l\033[?1000l";
constexpr int kDecscusrUnderline = 4, kDecscusrBlock = 2;

// Characters go out as UTF-8: the locale's encoding when it is UTF-8, else
// that of C.UTF-8. Only LC_CTYPE: number formatting stays that of "C".
void UseUtf8() {
  if (std::setlocale(LC_CTYPE, "") == nullptr ||
      std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

// A string capability of the terminal's description, or nullptr.
const char* StringCapability(const char* name) {
  const char* value = tigetstr(name);
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

// Sets up the colour pairs the terminal can show; the style of each attribute.
std::array<TerminalStyle, 256> SetUpColors() {
  bool colors = has_colors() && start_color() == OK;
  TerminalColors scheme(colors ? COLORS : 0, colors ? COLOR_PAIRS : 0);
  for (const ColorPair& p : scheme.Pairs()) {
    init_extended_pair(p.Number, p.Foreground, p.Background);
  }
  std::array<TerminalStyle, 256> styles;
  for (std::size_t attr = 0; attr < styles.size(); ++attr) {
    styles[attr] = scheme.StyleOf(static_cast<std::uint8_t>(attr));
  }
  return styles;
}

}  // namespace

struct TerminalScreen::Curses {
  // curses on its own copy of fd, in raw mode and without key decoding.
  explicit Curses(int fd) {
    UseUtf8();
    int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    Out = own >= 0 ? fdopen(own, "w") : nullptr;
    if (Out == nullptr) throw std::runtime_error("the terminal cannot be written");
    Term = newterm(nullptr, Out, Out);
    if (Term == nullptr) throw std::runtime_error("curses does not know this terminal");
    set_term(Term);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    typeahead(-1);  // never cut an update short to look at input: we read it ourselves
  }
  ~Curses() {
    if (Term != nullptr) delscreen(Term);
    if (Out != nullptr) std::fclose(Out);
  }
  Curses(const Curses&) = delete;
  Curses& operator=(const Curses&) = delete;

  std::FILE* Out = nullptr;
  SCREEN* Term = nullptr;
};

TerminalScreen::TerminalScreen(int fd)
    : curses_(std::make_unique<Curses>(fd)),
      styles_(SetUpColors()),
      shapeSequence_(StringCapability("Ss")),
      shapeReset_(StringCapability("Se")) {
  cells_.Resize(COLS, LINES);
  WriteSequence(kMouseOn);
}

TerminalScreen::~TerminalScreen() { Suspend(); }

void TerminalScreen::WriteCells(int row, int col, const Cell* cells, int count) {
  cells_.Write(row, col, cells, count);
}

void TerminalScreen::SetCursor(int row, int col) {
  cursorRow_ = row;
  cursorCol_ = col;
}

TerminalScreen::CursorState TerminalScreen::WantedCursor() const {
  bool inside = cursorRow_ >= 0 && cursorRow_ < Rows() && cursorCol_ >= 0 && cursorCol_ < Columns();
  if (shape_ == CursorShape::Hidden || !inside) return {};
  return {cursorRow_, cursorCol_, shape_};
}

int TerminalScreen::Visibility(CursorShape shape) const {
  if (shape == CursorShape::Hidden) return 0;
  return shapeSequence_ != nullptr || shape == CursorShape::Underline ? 1 : 2;
}

void TerminalScreen::Flush() {
  if (suspended_) return;
  std::vector<CellRun> runs = cells_.TakeChanges();
  CursorState wanted = WantedCursor();
  if (runs.empty() && sentCursor_ == wanted) return;
  for (const CellRun& run : runs) DrawRun(run);
  SendCursor(wanted);
}

void TerminalScreen::DrawRun(const CellRun& run) {
  std::vector<cchar_t> glyphs(static_cast<std::size_t>(run.Count));
  for (int i = 0; i < run.Count; ++i) {
    Cell cell = cells_.At(run.Row, run.Col + i);
    const TerminalStyle& style = styles_[CellAttr(cell)];
    wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(CellChar(cell))), L'\0'};
    attr_t attrs = (style.Bold ? A_BOLD : A_NORMAL) | (style.Reverse ? A_REVERSE : A_NORMAL);
    int pair = style.Pair;
    setcchar(&glyphs[static_cast<std::size_t>(i)], text, attrs, 0, &pair);
  }
  mvwadd_wchnstr(stdscr, run.Row, run.Col, glyphs.data(), run.Count);
}

// The cursor goes where the framework put it after the cells are drawn; the
// shape sequence is written after the refresh, which would not know of it.
void TerminalScreen::SendCursor(const CursorState& wanted) {
  bool visible = wanted.Shape != CursorShape::Hidden;
  leaveok(stdscr, visible ? FALSE : TRUE);
  if (visible) wmove(stdscr, wanted.Row, wanted.Col);
  int visibility = Visibility(wanted.Shape);
  if (!sentCursor_ || Visibility(sentCursor_->Shape) != visibility) {
    // Some terminals' "very visible" sequence does not show a hidden cursor.
    if (visibility == 2) curs_set(1);
    curs_set(visibility);
  }
  wrefresh(stdscr);
  if (visible && shapeSequence_ != nullptr && sentShape_ != wanted.Shape) {
    bool underline = wanted.Shape == CursorShape::Underline;
    WriteSequence(tiparm(shapeSequence_, underline ? kDecscusrUnderline : kDecscusrBlock));
    sentShape_ = wanted.Shape;
  }
  sentCursor_ = wanted;
}

void TerminalScreen::WriteSequence(const char* sequence) {
  std::fputs(sequence, curses_->Out);
  std::fflush(curses_->Out);
}

void TerminalScreen::Beep() { beep(); }

void TerminalScreen::Suspend() {
  if (suspended_) return;
  WriteSequence(kMouseOff);
  if (shapeReset_ != nullptr) WriteSequence(shapeReset_);
  curs_set(1);
  endwin();
  suspended_ = true;
}

void TerminalScreen::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  WriteSequence(kMouseOn);
  UpdateSize();
  cells_.Invalidate();
  clearok(curscr, TRUE);
  sentCursor_.reset();
  sentShape_.reset();
  Flush();
}

void TerminalScreen::UpdateSize() {
  winsize size{};
  if (ioctl(fileno(curses_->Out), TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return;
  }
  if (size.ws_col == Columns() && size.ws_row == Rows()) return;
  resizeterm(size.ws_row, size.ws_col);
  cells_.Resize(size.ws_col, size.ws_row);
  clearok(curscr, TRUE);
}

}  // namespace platform
