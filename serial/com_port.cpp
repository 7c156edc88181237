/*
 * Runs a serial line that is meant to stay open from Open until Close, even across failures.
 * SuperviseLine has to be called repeatedly: it notices a loss, retries and reports the change.
 * Received bytes pass through the ring to TakeReceived, while sending goes through a queue that
 * PumpTx works off as items fall due. With down_ set, a non-null line_ means still connecting and
 * a null one means waiting for nextTry_.
 */
#include "serial/com_port.h"

#include <algorithm>

#include "serial/com_mode.h"
#include "serial/line_tables.h"

namespace serial {

TComPort::TComPort(platform::Clock& clock, platform::Waiter& waiter, TComLimits limits)
    : clock_(clock), waiter_(waiter), limits_(limits), receiver_(ring_, flow_, waiter) {}

TComPort::~TComPort() { Close(); }

bool TComPort::Open(std::uint8_t divisor, std::uint8_t lineControl, bool useCom2, bool xonXoff) {
  Close();
  SetTexts(divisor, lineControl, useCom2);
  opening_ = {DevicePath(useCom2), LineFor(divisor, lineControl), xonXoff};
  // Set before the attempt, so that SuperviseLine goes on trying after a failed Open.
  meantOpen_ = true;
  std::string reason;
  if (!Start(reason)) {
    error_ = "Cannot open " + settings_.Port + " (" + opening_.Path + "): " + reason;
    GoDown();
    return false;
  }
  error_.clear();
  // Start can succeed while the line is still connecting; Open then returns true and SuperviseLine
  // reports Back later.
  down_ = firstConnecting_ = !IsOpen();
  return true;
}

void TComPort::GoDown() {
  down_ = true;
  nextTry_ = clock_.Millis() + kRetryMs;
}

// Every failure leaves line_ null, because SuperviseLine takes a non-null line_ on a down port for
// a connection in progress. Ring and flow control are reset before the receiver that uses them
// starts.
bool TComPort::Start(std::string& reason) {
  line_ = platform::MakeLine(opening_.Path, reason);
  if (line_ == nullptr) return false;
  if (!line_->Open(opening_.Line, reason)) {
    line_.reset();
    return false;
  }
  ring_.Reset();
  flow_.Reset(opening_.XonXoff);
  if (receiver_.Start(*line_, reason)) return true;
  line_.reset();
  return false;
}

// The receiver was started on *line_, so it stops before the line is destroyed.
void TComPort::Shut() {
  receiver_.Stop();
  line_.reset();
  DropQueue();  // nothing goes to a line that is down
}

TComOpenResult TComPort::OpenPort(std::uint16_t mode, std::uint8_t mouseIrq, bool xonXoff) {
  TComOpenResult result;
  result.Mode = AvoidMouse(mode, mouseIrq);
  ComOpening opening = OpeningFor(result.Mode);
  result.Ok = Open(opening.Divisor, opening.LineControl, opening.UseCom2, xonXoff);
  result.Error = error_;
  result.Settings = settings_;
  return result;
}

void TComPort::Close() {
  meantOpen_ = false;
  down_ = firstConnecting_ = false;
  Shut();
}

LineEvent TComPort::SuperviseLine() {
  if (!meantOpen_) return LineEvent::None;
  if (!down_) {
    if (!receiver_.LineLost()) return LineEvent::None;
    Shut();  // at once: the rest of the device is given up, its lock with it
    GoDown();
    return LineEvent::Lost;
  }
  if (line_ != nullptr) return AwaitConnection();
  if (clock_.Millis() < nextTry_) return LineEvent::None;
  std::string reason;
  if (!Start(reason)) {
    GoDown();
    return LineEvent::None;
  }
  if (!IsOpen()) return LineEvent::None;  // Back once connected
  down_ = false;
  return LineEvent::Back;
}

LineEvent TComPort::AwaitConnection() {
  if (IsOpen() || receiver_.LineLost()) firstConnecting_ = false;
  if (IsOpen()) {
    down_ = false;
    return LineEvent::Back;
  }
  if (!receiver_.LineLost()) return LineEvent::None;
  Shut();  // the connection failed: tried again as a lost line is
  GoDown();
  return LineEvent::None;
}

int TComPort::MillisToRetry() const {
  if (!down_ || line_ != nullptr) return -1;  // connecting: the receiver wakes the loop
  return static_cast<int>(std::max<std::int64_t>(nextTry_ - clock_.Millis(), 0));
}

void TComPort::SetTexts(std::uint8_t divisor, std::uint8_t lineControl, bool useCom2) {
  settings_.Port = PortFor(useCom2).Name;
  if (const char* speed = SpeedName(divisor)) settings_.Speed = speed;
  if (const char* framing = FramingName(lineControl)) settings_.Framing = framing;
}

void TComPort::TakeReceived(std::uint16_t& start, std::uint16_t& count) {
  ring_.TakeReceived(start, count);
  // Bytes remain in the ring after this take, so the loop is woken to come back for them.
  if (ring_.TakePos() != ring_.RxHead.load()) waiter_.Wake();
}

void TComPort::QueueByte(std::uint8_t c) {
  // With XON/XOFF on, the other side sets the pace and no delay per character is added.
  int delay = flow_.XonXoffOn() ? 0 : charDelay_;
  Queue({TTxItem::Kind::Byte, c, delay, txLine_});
}

void TComPort::QueuePause(int ms) { Queue({TTxItem::Kind::Pause, 0, ms, txLine_}); }

void TComPort::QueueBreak() {
  Queue({TTxItem::Kind::BreakOn, 0, 0, txLine_});
  QueuePause(kBreakMs);
  Queue({TTxItem::Kind::BreakOff, 0, 0, txLine_});
}

void TComPort::Queue(TTxItem item) {
  if (IsOpen()) tx_.Push(item, clock_.Millis());
}

// Performs items until one is not yet due or cannot be sent. A byte held up by flow control or a
// busy line stays at the front and is tried again on the next call; once the block has lasted
// StallMs, the whole queue is dropped. With StallMs at 5000, a block first seen at 20000 ends as
// Stalled at the first call from 25000 on.
TxEvent TComPort::PumpTx() {
  while (!tx_.Empty()) {
    std::int64_t now = clock_.Millis();
    if (now < tx_.DueMs()) return TxEvent::None;
    if (Perform(tx_.Front())) {
      blockedSince_ = -1;
      tx_.Pop(now);
      continue;
    }
    if (tx_.Empty()) return TxEvent::None;  // the line went, and the queue with it
    if (blockedSince_ < 0) blockedSince_ = now;
    if (now - blockedSince_ < limits_.StallMs) return TxEvent::None;
    stalledLine_ = tx_.Front().Line;
    DropQueue();
    return TxEvent::Stalled;
  }
  return TxEvent::None;
}

bool TComPort::Perform(const TTxItem& item) {
  switch (item.What) {
    case TTxItem::Kind::Pause:
      return true;
    case TTxItem::Kind::BreakOn:
      line_->SetBreak(true);
      return true;
    case TTxItem::Kind::BreakOff:
      line_->SetBreak(false);
      return true;
    case TTxItem::Kind::Byte:
      break;
  }
  if (!flow_.TxEnabled() || !line_->Drain(0)) return false;
  ssize_t written = line_->Write(&item.Byte, 1, 0);
  if (written < 0) DropQueue();  // the device refused it: the line has gone
  return written == 1;
}

void TComPort::DropQueue() {
  // Only bytes count as dropped; pauses and breaks do not.
  for (; !tx_.Empty(); tx_.Pop(0))
    if (tx_.Front().What == TTxItem::Kind::Byte) ++dropped_;
  blockedSince_ = -1;
}

int TComPort::MillisToTx() const {
  if (tx_.Empty()) return -1;
  // A blocked item is already due, so the result below would be 0 and keep the loop spinning; a
  // poll interval is given instead.
  if (TxBlocked()) return kTxPollMs;
  return static_cast<int>(std::max<std::int64_t>(tx_.DueMs() - clock_.Millis(), 0));
}

}  // namespace serial
