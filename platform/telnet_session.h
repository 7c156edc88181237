// The client's side of a telnet session with a terminal server's port: the
// option negotiation (binary both ways, suppressed go-ahead, the server's
// echo, and the COM-port control option with which the client sets the
// remote serial port's speed and framing and sends a break), the byte
// stuffing of FFh (IAC) both ways, and CR NUL outside binary mode. Pure:
// it only turns bytes into bytes; the line does the sending.
//
// Example: the server's FF FD 2C (DO COM-PORT-OPTION) after our FF FB 2C
// (WILL) turns the option on; the settings of a 9600 7E1 line follow as
// FF FA 2C 01 00 00 25 80 FF F0 (SET-BAUDRATE), ... 02 07 (SET-DATASIZE),
// ... 03 03 (SET-PARITY even), ... 04 01 (SET-STOPSIZE), ... 05 01
// (SET-CONTROL: no flow control by the server, XON/XOFF pass as data).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/serial_line.h"

namespace platform {

namespace telnet {
constexpr std::uint8_t kSe = 240;
constexpr std::uint8_t kSb = 250;
constexpr std::uint8_t kWill = 251;
constexpr std::uint8_t kWont = 252;
constexpr std::uint8_t kDo = 253;
constexpr std::uint8_t kDont = 254;
constexpr std::uint8_t kIac = 255;

constexpr std::uint8_t kBinary = 0;
constexpr std::uint8_t kEcho = 1;
constexpr std::uint8_t kSuppressGoAhead = 3;
constexpr std::uint8_t kComPort = 44;
}  // namespace telnet

class TelnetSession {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // What the client says first: WILL and DO BINARY, WILL and DO SUPPRESS
  // GO AHEAD, WILL COM-PORT-OPTION; appended to out.
  void Start(Bytes& out);
  // Takes bytes from the server: the data among them are appended to data
  // (a doubled FFh as one FFh, CR NUL as CR while the server does not send
  // binary), the answers to its requests to replies, and with them the
  // port's settings once the server has agreed to the option. The server's
  // subnegotiations (its reports on the port) are skipped.
  void Receive(std::span<const std::uint8_t> bytes, Bytes& data, Bytes& replies);
  // The bytes that carry data to the server: FFh doubled, CR followed by
  // NUL while we do not send binary; appended to out.
  void Send(std::span<const std::uint8_t> data, Bytes& out) const;
  // The remote port's speed and framing: appended to out at once while the
  // option is on, else kept until the server agrees to it.
  void SetLine(const SerialLine& line, Bytes& out);
  // The remote port's break state; only while the option is on.
  void SetBreak(bool on, Bytes& out) const;

  bool ComPortOn() const { return us_[kComPortSlot] == State::Yes; }

 private:
  enum class State : std::uint8_t { No, Asked, Yes };
  enum class Parse : std::uint8_t { Data, Iac, Verb, Sub, SubIac };
  static constexpr std::size_t kSlots = 4;  // binary, echo, go-ahead, COM port
  static constexpr std::size_t kComPortSlot = 3;

  // The state slot of an option we know, or nullopt.
  static std::optional<std::size_t> Slot(std::uint8_t option);
  void TakeData(std::uint8_t c, Bytes& data);
  // The server's WILL, WONT, DO or DONT for option.
  void Negotiate(std::uint8_t verb, std::uint8_t option, Bytes& replies);
  // verb/option of the server about our side (DO, DONT) or its own (WILL, WONT).
  void Answer(State& state, bool wanted, bool enable, std::uint8_t yes, std::uint8_t no,
              std::uint8_t option, Bytes& replies);
  void SendSettings(Bytes& out) const;

  State us_[kSlots] = {};
  State him_[kSlots] = {};
  Parse parse_ = Parse::Data;
  std::uint8_t verb_ = 0;
  bool afterCr_ = false;
  std::optional<SerialLine> line_;
};

}  // namespace platform
