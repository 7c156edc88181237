#include <algorithm>

#include "core/commands.h"
#include "core/program_state.h"
#include "terminal/action_handlers.h"

namespace {

int P1(const TTermScreen& s) { return s.Step.Params[0]; }

constexpr int kColumnMode = 3;
constexpr int kInsertMode = 4;
constexpr int kNewLineMode = 20;
constexpr int kPrinterOn = 5;
constexpr int kPrinterOff = 4;
constexpr int kConfidenceTest = 2;

// A private mode: the flag it sets, and the value "set" gives it (mode 2, the
// ANSI mode, is the opposite of the VT52 flag).
struct TPrivateMode {
  int Mode;
  bool& (*Flag)(TTermScreen&);
  bool SetValue;
};

constexpr TPrivateMode kPrivateModes[] = {
    {1, [](TTermScreen&) -> bool& { return Config.CursorKeyAppMode; }, true},
    {2, [](TTermScreen& s) -> bool& { return s.Vt52Mode; }, false},
    {5, [](TTermScreen& s) -> bool& { return s.ReverseScreen; }, true},
    {6, [](TTermScreen& s) -> bool& { return s.OriginMode; }, true},
    {6, [](TTermScreen& s) -> bool& { return s.RelativeOrigin; }, true},
    {7, [](TTermScreen& s) -> bool& { return s.AutoWrap; }, true},
};

// The screen keeps its width, but the lines are 132 columns long while the
// host's 132-column mode is set (what lies beyond the shown columns is kept,
// not drawn). A change of the column mode, either way, clears the screen,
// homes the cursor and resets the margins, as a VT100 does: hosts that
// switch it expect the empty screen.
void ChangeColumnMode(TTermScreen& s, bool set) {
  s.ColumnMode132 = set;
  s.MarginTop = 0;
  s.MarginBottom = static_cast<std::int16_t>(s.Rows() - 1);
  s.ClearPending = true;
}

void ChangePrivateMode(TTermScreen& s, bool set) {
  if (P1(s) == kColumnMode) ChangeColumnMode(s, set);
  for (const TPrivateMode& m : kPrivateModes)
    if (m.Mode == P1(s)) m.Flag(s) = set == m.SetValue;
}

// The VT102 form takes every parameter of the sequence.
void ChangeModes(TTermScreen& s, bool set) {
  for (int i = 0; i < s.Step.ParamCount; ++i) {
    if (s.Step.Params[i] == kInsertMode) s.InsertMode = set;
    if (s.Step.Params[i] == kNewLineMode) s.NewLineMode = set;
  }
}

}  // namespace

void ResetPrivateMode(TTermScreen& s) { ChangePrivateMode(s, false); }
void SetPrivateMode(TTermScreen& s) { ChangePrivateMode(s, true); }

void ResetMode(TTermScreen& s) {
  if (P1(s) == kNewLineMode) s.NewLineMode = false;
}
void SetMode(TTermScreen& s) {
  if (P1(s) == kNewLineMode) s.NewLineMode = true;
}

void ResetModes(TTermScreen& s) { ChangeModes(s, false); }
void SetModes(TTermScreen& s) { ChangeModes(s, true); }

void LeaveVt52(TTermScreen& s) { s.Vt52Mode = false; }

// The clear, the home and the attribute follow at the next Draw. ShiftOut and
// the saved cursor stay.
void Reset(TTermScreen& s) {
  s.G0Set = s.G1Set = 0;
  s.MarginTop = 0;
  s.MarginBottom = static_cast<std::int16_t>(s.Rows() - 1);
  s.ClearPending = true;
  s.AutoWrap = true;
  s.OriginMode = s.RelativeOrigin = s.ReverseScreen = s.Vt52Mode = s.NewLineMode = s.InsertMode =
      false;
  s.ColumnMode132 = false;
  Config.KeypadAppMode = Config.CursorKeyAppMode = false;
  std::fill(std::begin(s.TabStops), std::end(s.TabStops), false);
}

// There is nothing to test; the terminal resets as it does after its tests.
void ConfidenceTest(TTermScreen& s) {
  if (P1(s) == kConfidenceTest) Reset(s);
}

void KeypadNumeric(TTermScreen&) { Config.KeypadAppMode = false; }
void KeypadApplication(TTermScreen&) { Config.KeypadAppMode = true; }

// The echo itself is switched by cmPrinter; the host's request only posts it
// when it would change something.
void PrinterControl(TTermScreen& s) {
  if ((P1(s) == kPrinterOn && !Config.PrinterOn) || (P1(s) == kPrinterOff && Config.PrinterOn))
    s.PutEvent(MakeCommandEvent(evCommand, cmPrinter));
}
