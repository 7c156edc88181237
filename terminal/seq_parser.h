// The escape-sequence parser: one step per received byte, driven by the
// program-wide recogniser tables AnsNextState and AnsAction (KORVELT.ANS).
// Also the Step record that each parser user keeps, and the table of control
// bytes that the screen, the scroll-back device and the keyboard drop.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Action codes with a fixed meaning to the parser; every other code ends the
// sequence and selects what its user executes.
enum : std::uint8_t {
  kActPrint = 0,       // outside a sequence: print; inside: an uncovered cell ended it
  kActAppend = 1,      // append the byte to the current parameter
  kActNextParam = 2,   // a separator: collect the next parameter
  kActContinue = 255,  // the sequence goes on
};

constexpr std::size_t kMaxParams = 6;
constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kCsi = 0x9B;

// The byte being interpreted and what the parser made of it (9 bytes).
// Params[0] is the first parameter (p1), Params[5] the sixth; a parameter
// without digits, or one that was not sent, is 0.
struct TStep {
  std::uint8_t CurChar = 0;  // set by the caller before ParseByte
  std::uint8_t Action = 0;
  std::uint8_t ParamCount = 0;  // 1 + the separators of the sequence just ended, at most 6
  std::uint8_t Params[kMaxParams]{};
};
static_assert(sizeof(TStep) == 9);

// A parameter as received: "0" followed by what action 1 appended, at most
// eight characters ("12" arrives as "012"; further characters are lost).
// Zeros that would follow the first "0" are not appended, so leading zeros
// do not count towards the eight.
struct TParamText {
  static constexpr std::size_t kCapacity = 8;
  std::uint8_t Length = 1;
  char Text[kCapacity] = {'0'};
};

// One parser's state. State is meaningful only while InSequence.
// ParamIndex runs from 1; it stops at kMaxParams + 1, the place of everything
// after the sixth parameter: separators and characters there are dropped.
struct TSeqParser {
  TParamText ParamText[kMaxParams];
  std::uint8_t State = 0;
  std::uint8_t ParamIndex = 1;
  bool InSequence = false;
};

// One step for step.CurChar: sets step.Action and, when a sequence ends,
// step.ParamCount and step.Params. ESC (state 0) and CSI (state 1) start a
// sequence, also inside another one; the result is then kActContinue.
// Inside a sequence, bytes that the tables have no cell for are taken so:
//   ENQ right after ESC    the enquiry: ends the sequence with action 3 (ignored)
//   00h..1Fh (but ESC)     handed back with action 0, as outside a sequence;
//                          the sequence and its state stay as they were
//   80h..FFh (but CSI)     an uncovered cell: ends the sequence with action 0
//   any byte in a state above 5 (a table's next state out of range): likewise
void ParseByte(TStep& step, TSeqParser& parser);

// Set for the control bytes that are never shown or kept: 00h..07h, 09h and
// 0Bh..1Fh; clear for backspace (08h), line feed (0Ah) and 20h..FFh.
inline constexpr std::array<bool, 256> DropTable = [] {
  std::array<bool, 256> table{};
  for (std::size_t c = 0x00; c < 0x20; ++c) table[c] = c != 0x08 && c != 0x0A;
  return table;
}();
