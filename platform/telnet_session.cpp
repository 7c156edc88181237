#include "platform/telnet_session.h"

namespace platform {

namespace {

using namespace telnet;

constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kNul = 0x00;

// The COM-port control option's commands from the client, and their values.
constexpr std::uint8_t kSetBaudRate = 1;
constexpr std::uint8_t kSetDataSize = 2;
constexpr std::uint8_t kSetParity = 3;
constexpr std::uint8_t kSetStopSize = 4;
constexpr std::uint8_t kSetControl = 5;
constexpr std::uint8_t kNoFlowControl = 1;
constexpr std::uint8_t kBreakOn = 5;
constexpr std::uint8_t kBreakOff = 6;

constexpr std::uint8_t kKnownOptions[] = {kBinary, kEcho, kSuppressGoAhead, kComPort};
// What we agree to do ourselves, and what we let the server do, per slot.
constexpr bool kWeDo[] = {true, false, true, true};
constexpr bool kHeDoes[] = {true, true, true, false};

std::uint8_t ParityCode(SerialParity parity) {
  switch (parity) {
    case SerialParity::None:
      return 1;
    case SerialParity::Odd:
      return 2;
    case SerialParity::Even:
      return 3;
    case SerialParity::Mark:
      return 4;
    case SerialParity::Space:
      return 5;
  }
  return 1;
}

void Command(std::uint8_t verb, std::uint8_t option, TelnetSession::Bytes& out) {
  out.insert(out.end(), {kIac, verb, option});
}

// IAC SB COM-PORT-OPTION command value... IAC SE, FFh in the value doubled.
void ComPortCommand(std::uint8_t command, std::initializer_list<std::uint8_t> value,
                    TelnetSession::Bytes& out) {
  out.insert(out.end(), {kIac, kSb, kComPort, command});
  for (std::uint8_t c : value) {
    out.push_back(c);
    if (c == kIac) out.push_back(kIac);
  }
  out.insert(out.end(), {kIac, kSe});
}

}  // namespace

std::optional<std::size_t> TelnetSession::Slot(std::uint8_t option) {
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (kKnownOptions[i] == option) return i;
  }
  return std::nullopt;
}

void TelnetSession::Start(Bytes& out) {
  for (std::uint8_t option : {kBinary, kSuppressGoAhead}) {
    Command(kWill, option, out);
    Command(kDo, option, out);
    us_[*Slot(option)] = him_[*Slot(option)] = State::Asked;
  }
  Command(kWill, kComPort, out);
  us_[kComPortSlot] = State::Asked;
}

void TelnetSession::Receive(std::span<const std::uint8_t> bytes, Bytes& data, Bytes& replies) {
  for (std::uint8_t c : bytes) {
    switch (parse_) {
      case Parse::Data:
        if (c == kIac)
          parse_ = Parse::Iac;
        else
          TakeData(c, data);
        break;
      case Parse::Iac:
        parse_ = Parse::Data;
        if (c == kIac)
          TakeData(c, data);
        else if (c == kSb)
          parse_ = Parse::Sub;
        else if (c >= kWill) {
          verb_ = c;
          parse_ = Parse::Verb;
        }
        // Any other command (NOP, GA, BRK, AYT, ...) means nothing here.
        break;
      case Parse::Verb:
        parse_ = Parse::Data;
        Negotiate(verb_, c, replies);
        break;
      case Parse::Sub:
        if (c == kIac) parse_ = Parse::SubIac;
        break;
      case Parse::SubIac:
        // IAC SE ends it, a doubled IAC is a byte of it; anything else is
        // taken as an end too, so that a broken one cannot swallow the data.
        parse_ = c == kIac ? Parse::Sub : Parse::Data;
        if (c != kIac && c != kSe) {
          parse_ = Parse::Iac;
          Receive(std::span<const std::uint8_t>(&c, 1), data, replies);
        }
        break;
    }
  }
}

void TelnetSession::TakeData(std::uint8_t c, Bytes& data) {
  bool dropped = afterCr_ && c == kNul && him_[*Slot(kBinary)] != State::Yes;
  afterCr_ = c == kCr;
  if (!dropped) data.push_back(c);
}

void TelnetSession::Negotiate(std::uint8_t verb, std::uint8_t option, Bytes& replies) {
  std::optional<std::size_t> slot = Slot(option);
  bool enable = verb == kWill || verb == kDo;
  if (!slot) {
    // Refused, and a request to turn it off is already met.
    if (verb == kDo) Command(kWont, option, replies);
    if (verb == kWill) Command(kDont, option, replies);
    return;
  }
  bool aboutUs = verb == kDo || verb == kDont;
  bool wasOn = us_[kComPortSlot] == State::Yes;
  if (aboutUs)
    Answer(us_[*slot], kWeDo[*slot], enable, kWill, kWont, option, replies);
  else
    Answer(him_[*slot], kHeDoes[*slot], enable, kDo, kDont, option, replies);
  if (!wasOn && ComPortOn()) SendSettings(replies);
}

// A request that changes nothing is not answered, so that two sides never
// loop; an answer to our own request (state Asked) is not answered either.
void TelnetSession::Answer(State& state, bool wanted, bool enable, std::uint8_t yes,
                           std::uint8_t no, std::uint8_t option, Bytes& replies) {
  if (enable) {
    if (state == State::Yes) return;
    if (!wanted) {
      Command(no, option, replies);
      return;
    }
    if (state == State::No) Command(yes, option, replies);
    state = State::Yes;
    return;
  }
  if (state == State::Yes) Command(no, option, replies);
  state = State::No;
}

void TelnetSession::Send(std::span<const std::uint8_t> data, Bytes& out) const {
  bool binary = us_[*Slot(kBinary)] == State::Yes;
  for (std::uint8_t c : data) {
    out.push_back(c);
    if (c == kIac) out.push_back(kIac);
    if (c == kCr && !binary) out.push_back(kNul);
  }
}

void TelnetSession::SetLine(const SerialLine& line, Bytes& out) {
  line_ = line;
  if (ComPortOn()) SendSettings(out);
}

void TelnetSession::SendSettings(Bytes& out) const {
  if (!line_) return;
  auto baud = static_cast<std::uint32_t>(line_->Baud);
  ComPortCommand(kSetBaudRate,
                 {static_cast<std::uint8_t>(baud >> 24), static_cast<std::uint8_t>(baud >> 16),
                  static_cast<std::uint8_t>(baud >> 8), static_cast<std::uint8_t>(baud)},
                 out);
  ComPortCommand(kSetDataSize, {static_cast<std::uint8_t>(line_->DataBits)}, out);
  ComPortCommand(kSetParity, {ParityCode(line_->Parity)}, out);
  ComPortCommand(kSetStopSize, {static_cast<std::uint8_t>(line_->StopBits)}, out);
  ComPortCommand(kSetControl, {kNoFlowControl}, out);
}

void TelnetSession::SetBreak(bool on, Bytes& out) const {
  if (ComPortOn()) ComPortCommand(kSetControl, {on ? kBreakOn : kBreakOff}, out);
}

}  // namespace platform
