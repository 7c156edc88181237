// TCommandLine: the command input line of both terminal windows. A typed
// command goes out as one line (cmSendTypedLine with the text in SendLine)
// when Enter, or with AutoMode or in MMC mode a send-now character, is typed;
// the terminal window's line also turns the scroll keys into scroll commands.
#pragma once
#include "terminal/term_rules.h"
#include "tv/input_line.h"

// The longest command the line takes.
constexpr int kCommandLineMax = 254;
// What the line shows while keys go straight to the line.
inline constexpr char kDirectTypingNotice[] =
    "Keys go one by one to the exchange \xC4 Tab returns to the command line";

class TCommandLine : public TInputLine {
 public:
  // rules: which characters end a command and the command that sends it.
  TCommandLine(const TRect& bounds, int maxLen, bool scrollKeys, const TTermRules& rules = {});

  // In VAX mode Up, Down, PgUp and PgDn, on an empty line also Left, Right,
  // Home, End, Ins and Del, and with KeypadAppMode the keypad's character
  // keys (keypad 5 is 4C35h) go to the host: they are posted as
  // evTermKey for the terminal window to send. Otherwise, and with Shift in
  // VAX mode, Down, Up, PgDn and PgUp are always consumed: with ScrollKeys
  // they post evTermCommand cmScrollLineDown, cmScrollLineUp,
  // cmScrollPageDown or cmScrollPageUp. A key that ends a command sets SendLine to the text
  // (followed by the key's character unless it is Enter), empties the line
  // and posts evTermCommand Rules.SendTypedCommand
  // with this line as its info; while the line is down
  // (LineUp false) the text stays and the operator is told. Everything else
  // edits the line.
  void HandleEvent(TEvent& event) override;
  // While another view of the window (the scroll-back, the screen grid) has
  // the focus, keys typed go one by one to the line: the line says so, in
  // the colour of a selection, instead of showing its text (which it keeps).
  void Draw() override;

  // A command the line did not take comes back: onto the empty line, or
  // into the history when something new has been typed meanwhile.
  void GiveBack(const std::string& text);

  // Set for the terminal window's line, clear for the screen window's.
  bool ScrollKeys;
  TTermRules Rules;
  // The text of the last command handed on, as typed (without the key that ended it).
  std::string LastSent;
};
