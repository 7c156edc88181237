// Arbitrary bytes from a telnet server through the client's reader, once
// whole and once in pieces cut where the first byte says: both must give the
// same data and the same answers, the data never more than came, every
// answer a telnet command; the settings and a break sent meanwhile too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/telnet_session.h"

namespace {

using platform::TelnetSession;

TelnetSession Started(TelnetSession::Bytes& out) {
  TelnetSession session;
  session.Start(out);
  session.SetLine({9600, 7, platform::SerialParity::Even, 1}, out);
  return session;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::size_t piece = data[0] % 16 + 1;
  std::span<const std::uint8_t> bytes(data + 1, size - 1);

  TelnetSession::Bytes start, wholeData, wholeReplies;
  TelnetSession whole = Started(start);
  whole.Receive(bytes, wholeData, wholeReplies);

  TelnetSession::Bytes splitStart, splitData, splitReplies;
  TelnetSession split = Started(splitStart);
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    split.Receive(bytes.subspan(at, std::min(piece, bytes.size() - at)), splitData, splitReplies);

  if (wholeData != splitData || wholeReplies != splitReplies) std::abort();
  if (wholeData.size() > bytes.size()) std::abort();
  if (!wholeReplies.empty() && wholeReplies.front() != platform::telnet::kIac) std::abort();
  if (whole.ComPortOn() != split.ComPortOn()) std::abort();
  TelnetSession::Bytes sent;
  whole.SetBreak(true, sent);
  whole.Send(bytes, sent);
  if (sent.size() < bytes.size()) std::abort();
  return 0;
}
