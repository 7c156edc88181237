#include <algorithm>
#include <string>

#include "core/program_state.h"
#include "terminal/action_handlers.h"
#include "terminal/term_reply.h"

namespace {

const std::string kEscape(1, '\x1B');

}  // namespace

void StatusAnswer(TTermScreen&) { SendReply(kEscape + "[10n"); }

// 5: the terminal is well; 6: where the cursor is, 1-based, "ESC [ row ; col R".
void StatusReport(TTermScreen& s) {
  if (s.Step.Params[0] == 5) SendReply(kEscape + "[0n");
  if (s.Step.Params[0] == 6)
    SendReply(kEscape + "[" + std::to_string(s.CurY + 1) + ";" + std::to_string(s.CurX + 1) + "R");
}

// The VT100 form: in the host's origin mode the row counts from the top
// margin, as the cursor position does.
void OriginStatusReport(TTermScreen& s) {
  if (s.Step.Params[0] != 6 || !s.RelativeOrigin) {
    StatusReport(s);
    return;
  }
  const int row = s.CurY - std::min<int>(s.MarginTop, s.Rows() - 1) + 1;
  SendReply(kEscape + "[" + std::to_string(row) + ";" + std::to_string(s.CurX + 1) + "R");
}

// DECREQTPARM: for the request 0 or 1 (answered as 2 or 3) the line as it
// was opened, in the VT100's codes: parity (1 none, 5 even), bits (1 eight,
// 2 seven), the same speed both ways (64 1200 baud, 112 9600 baud), clock
// multiplier 1, no option flags.
void TerminalParameters(TTermScreen& s) {
  const int request = s.Step.Params[0];
  if (request > 1) return;
  const bool eightBits = Config.FramingLabel.Str() == "8N1";
  const std::string speed = Config.SpeedLabel.Str() == "1200" ? "64" : "112";
  SendReply(kEscape + "[" + std::to_string(request + 2) + (eightBits ? ";1;1;" : ";5;2;") + speed +
            ";" + speed + ";1;0x");
}

void DeviceAttributes(TTermScreen&) { SendReply(kEscape + "[?1;0c"); }

// A VT100 in VT52 mode answers the identify request as a VT52 does.
void Identify(TTermScreen& s) {
  if (s.Vt52Mode)
    SendReply(kEscape + "/Z");
  else
    DeviceAttributes(s);
}
