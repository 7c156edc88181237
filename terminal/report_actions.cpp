#include <algorithm>
#include <string>

#include "terminal/action_handlers.h"
#include "terminal/term_reply.h"

namespace {

const std::string kEscape(1, '\x1B');

}  // namespace

void StatusAnswer(TTermScreen& s) { SendReply(s, kEscape + "[10n"); }

// 5: the terminal is well; 6: where the cursor is, 1-based, "ESC [ row ; col R".
void StatusReport(TTermScreen& s) {
  if (s.Step.Params[0] == 5) SendReply(s, kEscape + "[0n");
  if (s.Step.Params[0] == 6)
    SendReply(s, kEscape + "[" + std::to_string(s.CurY + 1) + ";" + std::to_string(s.CurX + 1) + "R");
}

// The VT100 form: in the host's origin mode the row counts from the top
// margin, as the cursor position does.
void OriginStatusReport(TTermScreen& s) {
  if (s.Step.Params[0] != 6 || !s.RelativeOrigin) {
    StatusReport(s);
    return;
  }
  const int row = s.CurY - std::min<int>(s.MarginTop, s.Rows() - 1) + 1;
  SendReply(s, kEscape + "[" + std::to_string(row) + ";" + std::to_string(s.CurX + 1) + "R");
}

void DeviceAttributes(TTermScreen& s) { SendReply(s, kEscape + "[?1;0c"); }
