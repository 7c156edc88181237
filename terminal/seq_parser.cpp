#include "terminal/seq_parser.h"

#include <optional>

#include "core/program_state.h"

namespace {

struct TCell {
  std::uint8_t Action;
  std::uint8_t NextState;
};

constexpr std::uint8_t kEnq = 0x05;
constexpr std::uint8_t kActIgnored = 3;  // a known sequence that does nothing

// What c does inside a sequence in state. None for a control byte: it is
// handed back as it is, as outside a sequence, and the sequence goes on
// undisturbed (so a line feed in a broken sequence still ends the line in the
// scroll-back and the log).
std::optional<TCell> CellFor(std::uint8_t state, std::uint8_t c) {
  // ESC ENQ is the exchange's enquiry, complete in itself (the terminal
  // window answers it); were it left open, the first character of the
  // exchange's next output would be taken as its end and lost.
  if (c == kEnq && state == 0) return TCell{kActIgnored, 0};
  if (c == kEsc) return TCell{kActContinue, state};  // a new sequence starts below
  if (c < kAnsFirstChar) return std::nullopt;
  if (state >= kAnsStates || c >= kAnsFirstChar + kAnsChars) return TCell{kActPrint, 0};
  std::size_t column = c - kAnsFirstChar;
  return TCell{AnsTables.AnsAction[state][column], AnsTables.AnsNextState[state][column]};
}

// The low byte of the decimal value; 0 unless every character is a digit.
std::uint8_t ParamValue(const TParamText& param) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < param.Length; ++i) {
    char ch = param.Text[i];
    if (ch < '0' || ch > '9') return 0;
    value = value * 10 + static_cast<std::uint32_t>(ch - '0');
  }
  return static_cast<std::uint8_t>(value & 0xFF);
}

// Leading zeros are not kept: every parameter starts as "0", so only the
// significant digits count towards the eight characters.
void Append(TSeqParser& parser, std::uint8_t c) {
  if (parser.ParamIndex > kMaxParams) return;
  TParamText& param = parser.ParamText[parser.ParamIndex - 1];
  if (c == '0' && param.Length == 1 && param.Text[0] == '0') return;
  if (param.Length < TParamText::kCapacity) param.Text[param.Length++] = static_cast<char>(c);
}

void EndSequence(TStep& step, TSeqParser& parser) {
  parser.InSequence = false;
  for (std::size_t i = 0; i < kMaxParams; ++i) step.Params[i] = ParamValue(parser.ParamText[i]);
  step.ParamCount = parser.ParamIndex > kMaxParams ? kMaxParams : parser.ParamIndex;
}

void StartSequence(TStep& step, TSeqParser& parser) {
  parser.InSequence = true;
  step.Action = kActContinue;
  parser.State = step.CurChar == kEsc ? 0 : 1;
  parser.ParamIndex = 1;
  for (TParamText& param : parser.ParamText) param = TParamText{};
}

}  // namespace

void ParseByte(TStep& step, TSeqParser& parser) {
  const std::uint8_t c = step.CurChar;
  step.Action = kActPrint;
  std::optional<TCell> found = parser.InSequence ? CellFor(parser.State, c) : std::nullopt;
  if (found) {
    TCell cell = *found;
    step.Action = cell.Action;
    switch (cell.Action) {
      case kActAppend:
        Append(parser, c);
        break;
      case kActNextParam:
        if (parser.ParamIndex <= kMaxParams) ++parser.ParamIndex;
        break;
      case kActContinue:
        break;
      default:
        EndSequence(step, parser);
    }
    parser.State = cell.NextState;
  }
  if (c == kEsc || c == kCsi) StartSequence(step, parser);
}
