// The serial port driver: opens COM1 or COM2 (the devices named by
// KORVELT_COM1 and KORVELT_COM2) at the speed and framing of a divisor and a
// line control byte, receives into the ring through its receiver thread,
// sends paced single bytes under XON/XOFF, sends a break, and keeps the
// texts that name the setting.
#pragma once
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/serial_device.h"
#include "platform/waiter.h"
#include "serial/flow_control.h"
#include "serial/receiver.h"
#include "serial/rx_ring.h"

namespace serial {

// The texts of the setting, for the status line: "COM1"/"COM2",
// "1200"/"9600"/..., "7E1"/"7E2"/"8N1".
struct TComSettings {
  std::string Port;
  std::string Speed;
  std::string Framing;
};

// What an opening by COM mode gives the caller to keep in its configuration.
struct TComOpenResult {
  bool Ok = false;
  std::string Error;       // when not Ok: names the port, device and reason
  std::uint16_t Mode = 0;  // the mode opened, moved off the mouse's port if need be
  TComSettings Settings;   // set even when the device could not be opened
};

enum class TxResult {
  Sent,         // the byte went to the device
  NotOpen,      // no line: nothing was done
  XoffTimeout,  // the peer's XOFF held on past the limit: byte dropped
  TxTimeout,    // the transmitter took nothing within the limit: byte dropped
  LineError,    // the device refused the byte (line gone): byte dropped
  Ending,       // the console is ending (platform::QuitPending): byte dropped
};

// What SuperviseLine found.
enum class LineEvent {
  None,  // nothing changed
  Lost,  // the line has gone; it is being retried
  Back,  // the line is open again, the ring empty
};

// How long SendChar waits before it drops a byte.
struct TComLimits {
  int XoffWaitMs = 10000;  // for the XON after an XOFF, for all the bytes of one line
  int TxWaitMs = 2000;     // for the transmitter to take the byte
};

class TComPort {
 public:
  static constexpr int kBreakMs = 300;
  static constexpr int kDefaultCharDelay = 8;

  // clock: for the pause before each byte and the break; waiter: woken (from
  // the receiver thread) whenever bytes have arrived.
  TComPort(platform::Clock& clock, platform::Waiter& waiter, TComLimits limits = {});
  // Closes the port.
  ~TComPort();
  TComPort(const TComPort&) = delete;
  TComPort& operator=(const TComPort&) = delete;

  // Opens the port (closing it first if open) at 115200 / divisor baud with
  // the framing of lineControl, empties the ring, enables sending and sets
  // the texts: the port always, speed and framing when the tables know the
  // divisor and line control byte (otherwise they keep their last values).
  // False, with the reason in LastError(), when the device cannot be
  // opened: the port is closed then and down, tried again as a lost line is
  // (SuperviseLine), with the same setting.
  bool Open(std::uint8_t divisor, std::uint8_t lineControl, bool useCom2, bool xonXoff);
  // Opens by COM mode: the mode moved off the mouse's port (mouseIrq 3 or 4;
  // 0 when unknown), then its divisor and line control byte.
  TComOpenResult OpenPort(std::uint16_t mode, std::uint8_t mouseIrq, bool xonXoff);
  // Stops the receiver, drops DTR and RTS and restores the device's
  // settings. Nothing happens when closed. A closed port is not retried.
  void Close();

  // For the idle cycle, while an opening holds: once the line is lost (the
  // device hung up, failed or went away, and every byte received before is
  // in the ring) gives up the device at once and reports Lost; from then on,
  // as after an Open that failed (a device absent, locked by another
  // program or refused), tries once every kRetryMs on the clock to open the
  // same path with the same setting, and reports Back when it did.
  // Meanwhile the port is closed to senders, and nothing is read or kept
  // for later.
  LineEvent SuperviseLine();
  // True from Lost, or from an Open that failed, until Back (or Close).
  bool LineDown() const { return down_; }
  // Milliseconds until the next try while down (0: due now); -1 otherwise.
  int MillisToRetry() const;
  static constexpr int kRetryMs = 1000;

  bool IsOpen() const { return device_.IsOpen(); }
  // Why the last Open failed: "Cannot open COM1 (/dev/ttyS0): Permission denied".
  const std::string& LastError() const { return error_; }
  // True once the open line has hung up or failed; nothing arrives any more.
  bool LineLost() const { return receiver_.LineLost(); }

  // Sends one byte: without flow control first a pause of CharDelay ms; then
  // waits while an XOFF holds us, then until the previous byte has left the
  // system's queue and the device takes this one (at most TxWaitMs for
  // both). When a wait expires or the line has gone, the byte is dropped and
  // counted. On a closed port nothing happens.
  // The waits for an XON share one limit, XoffWaitMs, across the bytes of a
  // line. Once it has run out the line is cut: every further byte of it is
  // dropped at once (XoffTimeout), also when an XON comes meanwhile, so that
  // no tail of the line goes out as a command of its own.
  TxResult SendChar(std::uint8_t c);
  // The line ends here: the next byte begins a new one with the whole
  // XoffWaitMs to wait.
  void EndLine();
  // True from the expiry of the line's XON wait until EndLine.
  bool LineCut() const { return lineCut_; }
  // Holds the line in the break state for 300 ms (nothing on a closed port).
  void SendBreak();
  // The next run of received bytes for the terminal device; see RxRing.
  // When more bytes wait behind the run (it ended at the end of the buffer,
  // or bytes came meanwhile), the waiter is woken so the next pass of the
  // main loop comes at once.
  void TakeReceived(std::uint16_t& start, std::uint16_t& count);
  TComSettings GetSettings() const { return settings_; }

  // For the direct readers: RxBuffer, RxHead, At.
  const RxRing& Ring() const { return ring_; }
  bool TxEnabled() const { return flow_.TxEnabled(); }
  bool XonXoffOn() const { return flow_.XonXoffOn(); }

  // For the next opening.
  void SetLimits(TComLimits limits) { limits_ = limits; }
  int CharDelay() const { return charDelay_; }
  void SetCharDelay(int milliseconds) { charDelay_ = milliseconds; }
  // Bytes SendChar has dropped since construction.
  std::uint64_t DroppedBytes() const { return dropped_; }

 private:
  struct Opening {
    std::string Path;
    platform::SerialLine Line;
    bool XonXoff = false;
  };
  // Opens the device of opening_, empties the ring and starts the receiver;
  // false with the reason, nothing open.
  bool Start(std::string& reason);
  // Stops the receiver and closes the device.
  void Shut();
  // The line is down: the next try is due kRetryMs from now.
  void GoDown();
  void SetTexts(std::uint8_t divisor, std::uint8_t lineControl, bool useCom2);
  TxResult Drop(TxResult why);

  platform::Clock& clock_;
  platform::Waiter& waiter_;
  TComLimits limits_;
  platform::SerialDevice device_;
  RxRing ring_;
  FlowControl flow_;
  Receiver receiver_;
  TComSettings settings_;
  std::string error_;
  int charDelay_ = kDefaultCharDelay;
  std::uint64_t dropped_ = 0;
  Opening opening_;
  bool meantOpen_ = false;  // from a successful Open until Close
  bool down_ = false;
  std::int64_t nextTry_ = 0;
  int xoffLeftMs_ = 0;  // of the line's wait for XON
  bool lineCut_ = false;
};

}  // namespace serial
