// The transmit path of the terminal window: how keys and lines become bytes
// on the line in the three link modes. Every byte goes into the driver's
// transmit queue, which writes it paced from the idle cycle.
#include "core/batch_state.h"
#include "core/program_state.h"
#include "terminal/command_end.h"
#include "terminal/command_line.h"
#include "terminal/seq_parser.h"
#include "terminal/term_device.h"
#include "terminal/term_window.h"
#include "terminal/vax_keys.h"
#include "tv/history_list.h"
#include "tv/message_box.h"

namespace {

constexpr std::uint8_t kBackspace = 0x08, kDel = 0x7F;
// Del, also the keypad period.
constexpr std::uint8_t kDelScan = 0x53;
// In a line sent while a batch runs: pause the batch here.
constexpr char kBatchPauseChar = '{';

std::uint8_t UpperAscii(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

}  // namespace

void TTermWindow::SendKey(std::uint8_t ch, std::uint8_t scan, std::uint8_t lineMode, bool upper) {
  if (ch == kCr) {
    SendEnter(lineMode);
    return;
  }
  // Plain keys: every character is sent upper-cased, and kept so for the
  // history, and makes the exchange busy again.
  if (Rules.PlainKeys) ch = UpperAscii(ch);
  KeepTypedLine(ch);
  if (Rules.PlainKeys) {
    BatchReady = false;
  } else if (Config.LinkMode == kLinkVax) {
    if (TranslateVax(ch, scan, upper)) return;
  } else if (scan == kDelScan) {
    ch = kDel;
  } else if (upper) {
    ch = UpperAscii(ch);
  }
  if (ch != 0) SendByte(ch);
}

void TTermWindow::SendText(std::string_view s, std::uint8_t lineMode, bool upper) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (Rules.BatchPauseChar && BatchState == kBatchRunning && s[i] == kBatchPauseChar) {
      BatchState = kBatchPaused;
      RefreshFlags |= kRefreshStatusLine;
      return;
    }
    SendKey(static_cast<std::uint8_t>(s[i]), 0, lineMode, upper);
    std::size_t sent = i + 1;
    if (sent < s.size() && sent % kSendPiece == 0) {
      SendKey(kCr, 0, kLineKeep, upper);
      if (Rules.PieceDelay && Device != nullptr) Device->Port.QueuePause(kPieceDelayMs);
    }
  }
  SendKey(kCr, 0, lineMode, upper);
}

void TTermWindow::SendSequence(std::string_view s) { SendBytes(s); }

void TTermWindow::SendBytes(std::string_view s) {
  for (char c : s) SendByte(static_cast<std::uint8_t>(c));
}

void TTermWindow::SendByte(std::uint8_t c) {
  if (Device != nullptr) Device->Port.QueueByte(c);
}

void TTermWindow::SendEnter(std::uint8_t lineMode) {
  std::uint8_t end = Config.LinkMode < Rules.LineEnd.size() ? Rules.LineEnd[Config.LinkMode] : kCr;
  if (end != 0) SendByte(end);
  // What is typed at the exchange's password request stays out of the history.
  bool secret = Device != nullptr && Device->PasswordAsked();
  if (lineMode == kLineRecord && TypedLine.size() > 3 && !secret)
    HistoryAdd(Rules.HistoryId, TypedLine);
  if (lineMode == kLineKeep) return;
  TypedLine.clear();
}

void TTermWindow::KeepTypedLine(std::uint8_t ch) {
  if (ch == kBackspace) {
    if (!TypedLine.empty()) TypedLine.pop_back();
  } else if (!DropTable[ch] && TypedLine.size() < kTypedLineMax) {
    TypedLine.push_back(static_cast<char>(ch));
  }
}

bool TTermWindow::TranslateVax(std::uint8_t& ch, std::uint8_t scan, bool upper) {
  if (ch == kBackspace) ch = kDel;
  if (ch == 0) {
    SendBytes(VaxKeySequence(scan, Config.CursorKeyAppMode));
    return true;
  }
  if (Config.KeypadAppMode) {
    std::string_view keypad = KeypadSequence(scan);
    if (!keypad.empty()) {
      SendBytes(keypad);
      return true;
    }
  }
  if (upper) ch = UpperAscii(ch);
  return false;
}
