#include "platform/terminal_screen.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <stdexcept>
#include <string_view>
#include <vector>

// Last: curses defines names that clash with the standard library's.
#define NCURSES_NOMACROS
#include <ncursesw/curses.h>

namespace platform {

namespace {

constexpr char kMouseOn[] = "\033[?1000h\033[?1002h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1006l\033[?1002l\033[?1000l";
constexpr int kDecscusrUnderline = 4, kDecscusrBlock = 2;

// The terminal reads the encoding of the locale: true when that is UTF-8.
// Only LC_CTYPE is taken from the environment (number formatting stays that
// of "C"); a locale that cannot be set leaves "C", which is ASCII.
bool TerminalReadsUtf8() {
  std::setlocale(LC_CTYPE, "");
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

// A character in the locale's encoding, or nullopt when it has none.
std::optional<std::string> LocaleBytes(char32_t ch) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  std::size_t length = std::wcrtomb(bytes, static_cast<wchar_t>(ch), &state);
  if (length == static_cast<std::size_t>(-1) || length == 0) return std::nullopt;
  return std::string(bytes, length);
}

// A string capability of the terminal's description, or nullptr.
const char* StringCapability(const char* name) {
  const char* value = tigetstr(name);
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

// A sequence of the terminal's description, or "" when it has none.
std::string Sequence(const char* name) {
  const char* value = StringCapability(name);
  return value != nullptr ? WithoutPadding(value) : std::string();
}

// How the cells' characters go out: as UTF-8, or else in the locale's
// encoding with the terminal's line-drawing set where it has one.
GlyphTable GlyphsOfTerminal(bool utf8) {
  if (utf8) return Utf8Glyphs();
  bool switches = StringCapability("smacs") != nullptr && StringCapability("rmacs") != nullptr;
  const char* acsc = switches ? StringCapability("acsc") : nullptr;
  return NarrowGlyphs(LocaleBytes, acsc != nullptr ? acsc : "");
}

// The sequences that draw cells, from the description of curses' terminal
// (which has cursor addressing); glyphs stays with the caller.
TerminalCodes CodesOfTerminal(const GlyphTable& glyphs, bool utf8) {
  const char* address = StringCapability("cup");
  const char* foreground = StringCapability("setaf");
  const char* background = StringCapability("setab");
  int colors = tigetnum("colors");
  TerminalCodes codes;
  codes.Colors = foreground != nullptr && background != nullptr && colors > 0 ? colors : 0;
  codes.Reset = Sequence("sgr0");
  codes.DefaultColors = Sequence("op");
  codes.Bold = Sequence("bold");
  codes.Reverse = Sequence("rev");
  codes.Underline = Sequence("smul");
  codes.Glyphs = &glyphs;
  if (!utf8) {
    codes.LineDrawingOn = Sequence("smacs");
    codes.LineDrawingOff = Sequence("rmacs");
  }
  if (codes.Colors > 0) {
    codes.Foreground = [foreground](int color) {
      return WithoutPadding(tiparm(foreground, color));
    };
    codes.Background = [background](int color) {
      return WithoutPadding(tiparm(background, color));
    };
  }
  codes.Address = [address](int row, int col) { return WithoutPadding(tiparm(address, row, col)); };
  codes.CornerScrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  return codes;
}

}  // namespace

struct TerminalScreen::Curses {
  // curses on its own copy of fd, in raw mode and without key decoding.
  explicit Curses(int fd) : Utf8(TerminalReadsUtf8()) {
    int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    Out = own >= 0 ? fdopen(own, "w") : nullptr;
    if (Out == nullptr) throw std::runtime_error("the terminal cannot be written");
    Term = newterm(nullptr, Out, Out);
    if (Term == nullptr) throw std::runtime_error("curses does not know this terminal");
    set_term(Term);
    if (StringCapability("cup") == nullptr) {
      delscreen(Term);
      std::fclose(Out);
      throw std::runtime_error("the terminal cannot place its cursor");
    }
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

  bool Utf8;
  std::FILE* Out = nullptr;
  SCREEN* Term = nullptr;
};

TerminalScreen::TerminalScreen(int fd)
    : curses_(std::make_unique<Curses>(fd)),
      glyphs_(GlyphsOfTerminal(curses_->Utf8)),
      output_(CodesOfTerminal(glyphs_, curses_->Utf8)),
      enableLineDrawing_(curses_->Utf8 ? std::string() : Sequence("enacs")),
      visibility_{Sequence("civis"), Sequence("cnorm"), Sequence("cnorm") + Sequence("cvvis")},
      shapeSequence_(StringCapability("Ss")),
      shapeReset_(StringCapability("Se")),
      keypadOn_(Sequence("smkx")),
      keypadOff_(Sequence("rmkx")),
      clearScreen_(Sequence("clear")) {
  cells_.Resize(COLS, LINES);
  ClearTerminal();
  Write(kMouseOn);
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
  output_.Send(cells_, runs, out_);
  SendCursor(wanted);
  WriteOut();
}

// The cursor goes where the framework put it after the cells are drawn.
void TerminalScreen::SendCursor(const CursorState& wanted) {
  bool visible = wanted.Shape != CursorShape::Hidden;
  if (visible) output_.MoveTo(wanted.Row, wanted.Col, out_);
  int visibility = Visibility(wanted.Shape);
  if (!sentCursor_ || Visibility(sentCursor_->Shape) != visibility) {
    out_ += visibility_[static_cast<std::size_t>(visibility)];
  }
  if (visible && shapeSequence_ != nullptr && sentShape_ != wanted.Shape) {
    bool underline = wanted.Shape == CursorShape::Underline;
    out_ += WithoutPadding(tiparm(shapeSequence_, underline ? kDecscusrUnderline : kDecscusrBlock));
    sentShape_ = wanted.Shape;
  }
  sentCursor_ = wanted;
}

// curses' own picture of the screen stays blank: the only refresh is one
// that clears the screen, and the cells never go through curses.
void TerminalScreen::ClearTerminal() {
  clearok(curscr, TRUE);
  wrefresh(stdscr);
  output_.Forget();
  Write(enableLineDrawing_);
}

void TerminalScreen::Write(std::string_view sequence) {
  out_ += sequence;
  WriteOut();
}

void TerminalScreen::WriteOut() {
  int fd = fileno(curses_->Out);
  std::string_view rest = out_;
  while (!rest.empty()) {
    ssize_t written = write(fd, rest.data(), rest.size());
    if (written > 0) {
      rest.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EAGAIN) {
      pollfd ready{fd, POLLOUT, 0};
      poll(&ready, 1, -1);
    } else if (written == 0 || errno != EINTR) {
      break;  // the terminal is gone
    }
  }
  out_.clear();
}

void TerminalScreen::Beep() { beep(); }

void TerminalScreen::SetKeypadTransmit(bool on) {
  if (on == keypadTransmit_) return;
  keypadTransmit_ = on;
  if (!suspended_) Write(on ? keypadOn_ : keypadOff_);
}

// The terminal goes back as it was: attributes and cursor normal, the
// cursor on the last line (endwin puts it there).
void TerminalScreen::Suspend() {
  if (suspended_) return;
  out_ += kMouseOff;
  if (keypadTransmit_) out_ += keypadOff_;
  if (shapeReset_ != nullptr) out_ += shapeReset_;
  output_.Leave(out_);
  out_ += visibility_[1];
  WriteOut();
  endwin();
  suspended_ = true;
}

void TerminalScreen::SuspendForChild() {
  Suspend();
  Write(clearScreen_);
}

void TerminalScreen::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  UpdateSize();
  ClearTerminal();
  Write(kMouseOn);
  if (keypadTransmit_) Write(keypadOn_);
  cells_.Invalidate();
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
  output_.Forget();
}

}  // namespace platform
