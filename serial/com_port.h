// The serial port driver: opens COM1 or COM2 (the lines named by
// KORVELT_COM1 and KORVELT_COM2: a device, tcp:, telnet: or exec:, see
// platform/line_name.h) at the speed and framing of a divisor and a
// line control byte, receives into the ring through its receiver thread,
// sends paced single bytes under XON/XOFF, sends a break, and keeps the
// texts that name the setting.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/line.h"
#include "platform/serial_line.h"
#include "platform/waiter.h"
#include "serial/flow_control.h"
#include "serial/receiver.h"
#include "serial/rx_ring.h"
#include "serial/tx_queue.h"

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

// What a pass of the transmit queue came to.
enum class TxEvent {
  None,     // bytes went, or wait for their time or for the line
  Stalled,  // the line took nothing for StallMs: the queue was dropped
};

// What SuperviseLine found.
enum class LineEvent {
  None,  // nothing changed
  Lost,  // the line has gone; it is being retried
  Back,  // the line is open again, the ring empty
};

struct TComLimits {
  // A line that takes nothing this long (a stalled transmitter, an XOFF
  // without XON) has what waits for it dropped.
  int StallMs = 10000;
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
  // A line that connects in the background (tcp:, telnet:) is down from
  // its opening until it is connected; a connection that fails is retried
  // as a lost line is.
  // True from Lost, or from an Open that failed, until Back (or Close).
  bool LineDown() const { return down_; }
  // True while the first connection of an opening is being made: the line
  // is down, but nothing has been lost or refused yet.
  bool FirstConnecting() const { return firstConnecting_; }
  // Milliseconds until the next try while down (0: due now); -1 otherwise.
  int MillisToRetry() const;
  static constexpr int kRetryMs = 1000;

  // True while the line is up: opened, or connected.
  bool IsOpen() const { return line_ != nullptr && line_->IsOpen(); }
  // Why the last Open failed: "Cannot open COM1 (/dev/ttyS0): Permission denied".
  const std::string& LastError() const { return error_; }
  // True once the open line has hung up or failed; nothing arrives any more.
  bool LineLost() const { return receiver_.LineLost(); }

  // Sending never waits: what is sent is queued and written by PumpTx, from
  // the idle cycle. A byte waits CharDelay ms (none with flow control) after
  // the one before it, then while an XOFF holds us, and until the byte
  // before it has left the system's queue (so an XOFF stops the line at
  // once and the pause is a gap on the wire). On a closed port nothing is
  // queued. Each item belongs to the line of SetTxLine.
  void QueueByte(std::uint8_t c);
  // A pause of ms before what is queued next.
  void QueuePause(int ms);
  // The line in the break state for 300 ms.
  void QueueBreak();
  // The number of the line the items queued from now on belong to (0: none).
  void SetTxLine(std::uint32_t line) { txLine_ = line; }
  // Writes what is due, as the line takes it. When the front item has waited
  // StallMs for the line, the whole queue is dropped (counted in
  // DroppedBytes) and Stalled reported once, with the line of that item in
  // StalledLine.
  TxEvent PumpTx();
  bool TxPending() const { return !tx_.Empty(); }
  // True while the due front item waits for the line (an XOFF, a full queue
  // of the system).
  bool TxBlocked() const { return blockedSince_ >= 0; }
  // Milliseconds until PumpTx has something to do: the front item's time,
  // or a short poll while it waits for the line; -1 with nothing queued.
  int MillisToTx() const;
  static constexpr int kTxPollMs = 10;
  std::uint32_t StalledLine() const { return stalledLine_; }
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
  // Bytes dropped from the queue since construction.
  std::uint64_t DroppedBytes() const { return dropped_; }

 private:
  struct Opening {
    std::string Path;
    platform::SerialLine Line;
    bool XonXoff = false;
  };
  // Opens the line of opening_, empties the ring and starts the receiver
  // (which connects a network line); false with the reason, nothing open.
  bool Start(std::string& reason);
  // Stops the receiver and closes the line.
  void Shut();
  // The line is down: the next try is due kRetryMs from now.
  void GoDown();
  // SuperviseLine while a started line connects: Back once it is up; a
  // failed connection is given up and tried again after kRetryMs.
  LineEvent AwaitConnection();
  void SetTexts(std::uint8_t divisor, std::uint8_t lineControl, bool useCom2);
  void Queue(TTxItem item);
  // Carries out the due front item; false when the line does not take it.
  bool Perform(const TTxItem& item);
  void DropQueue();

  platform::Clock& clock_;
  platform::Waiter& waiter_;
  TComLimits limits_;
  std::unique_ptr<platform::Line> line_;  // while opened or connecting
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
  bool firstConnecting_ = false;
  std::int64_t nextTry_ = 0;
  TTxQueue tx_;
  std::uint32_t txLine_ = 0;
  std::uint32_t stalledLine_ = 0;
  std::int64_t blockedSince_ = -1;  // when the due front item began to wait for the line
};

}  // namespace serial
