#include "serial/com_port.h"

#include <algorithm>
#include <chrono>

#include "platform/signals.h"
#include "serial/com_mode.h"
#include "serial/line_tables.h"

namespace serial {

namespace {

int MillisSince(std::chrono::steady_clock::time_point start) {
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count());
}

}  // namespace

TComPort::TComPort(platform::Clock& clock, platform::Waiter& waiter, TComLimits limits)
    : clock_(clock), waiter_(waiter), limits_(limits), receiver_(ring_, flow_, waiter) {}

TComPort::~TComPort() { Close(); }

bool TComPort::Open(std::uint8_t divisor, std::uint8_t lineControl, bool useCom2, bool xonXoff) {
  Close();
  SetTexts(divisor, lineControl, useCom2);
  opening_ = {DevicePath(useCom2), LineFor(divisor, lineControl), xonXoff};
  meantOpen_ = true;
  std::string reason;
  if (!Start(reason)) {
    error_ = "Cannot open " + settings_.Port + " (" + opening_.Path + "): " + reason;
    GoDown();
    return false;
  }
  error_.clear();
  return true;
}

void TComPort::GoDown() {
  down_ = true;
  nextTry_ = clock_.Millis() + kRetryMs;
}

bool TComPort::Start(std::string& reason) {
  if (!device_.Open(opening_.Path, opening_.Line, reason)) return false;
  ring_.Reset();
  flow_.Reset(opening_.XonXoff);
  EndLine();
  if (receiver_.Start(device_, reason)) return true;
  device_.Close();
  return false;
}

void TComPort::Shut() {
  receiver_.Stop();
  device_.Close();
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
  down_ = false;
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
  if (clock_.Millis() < nextTry_) return LineEvent::None;
  std::string reason;
  if (!Start(reason)) {
    GoDown();
    return LineEvent::None;
  }
  down_ = false;
  return LineEvent::Back;
}

int TComPort::MillisToRetry() const {
  if (!down_) return -1;
  return static_cast<int>(std::max<std::int64_t>(nextTry_ - clock_.Millis(), 0));
}

void TComPort::SetTexts(std::uint8_t divisor, std::uint8_t lineControl, bool useCom2) {
  settings_.Port = PortFor(useCom2).Name;
  if (const char* speed = SpeedName(divisor)) settings_.Speed = speed;
  if (const char* framing = FramingName(lineControl)) settings_.Framing = framing;
}

void TComPort::TakeReceived(std::uint16_t& start, std::uint16_t& count) {
  ring_.TakeReceived(start, count);
  if (ring_.TakePos() != ring_.RxHead.load()) waiter_.Wake();
}

TxResult TComPort::SendChar(std::uint8_t c) {
  if (!device_.IsOpen()) return TxResult::NotOpen;
  if (lineCut_) return Drop(TxResult::XoffTimeout);
  if (platform::QuitPending()) return Drop(TxResult::Ending);
  if (!flow_.XonXoffOn() && charDelay_ > 0) clock_.Sleep(charDelay_);
  auto start = std::chrono::steady_clock::now();
  if (!flow_.TxEnabled()) {
    bool enabled = flow_.WaitUntilEnabled(xoffLeftMs_);
    xoffLeftMs_ = std::max(xoffLeftMs_ - MillisSince(start), 0);
    if (!enabled) {
      lineCut_ = true;
      return Drop(TxResult::XoffTimeout);
    }
    start = std::chrono::steady_clock::now();
  }
  // The previous byte must have left the system's queue first: with at most
  // one byte queued, an XOFF stops the line at once, and the pause before a
  // byte is a gap on the wire.
  if (!device_.Drain(limits_.TxWaitMs)) return Drop(TxResult::TxTimeout);
  int left = limits_.TxWaitMs - MillisSince(start);
  ssize_t written = device_.Write(&c, 1, left > 0 ? left : 0);
  if (written == 1) return TxResult::Sent;
  return Drop(written < 0 ? TxResult::LineError : TxResult::TxTimeout);
}

void TComPort::EndLine() {
  xoffLeftMs_ = limits_.XoffWaitMs;
  lineCut_ = false;
}

TxResult TComPort::Drop(TxResult why) {
  ++dropped_;
  return why;
}

void TComPort::SendBreak() {
  if (!device_.IsOpen()) return;
  device_.SetBreak(true);
  clock_.Sleep(kBreakMs);
  device_.SetBreak(false);
}

}  // namespace serial
