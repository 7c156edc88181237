// The replies the console owes the exchange: the answer-back to ESC ENQ and
// the screen's answers to status, position and identity requests. A request
// only notes what it is owed; the idle cycle sends each reply when it is
// due, so that no request makes the program wait, whatever is on the screen
// (a menu or a dialog included), and a storm of requests costs the line at
// most one reply per pause.
//
// Each reply is sent kReplyDelayMs after the pass that noted its request,
// and never sooner than kReplyDelayMs after the reply before it went out.
// A request whose kind of reply is still owed is answered by that one reply,
// which takes the newer text: "ESC [ 6 n" twice before the first answer is
// sent gets one cursor report, of the later position. The last byte of a
// reply tells its kind: "n" a status, "R" a cursor position, "c" the device
// attributes, "x" the terminal parameters, "Z" the VT52 identity, EOT the
// answer-back.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pause before a reply, and between two replies.
constexpr int kReplyDelayMs = 100;

class TOwedReplies {
 public:
  // A request answered by text (not empty) arrived; its time is given by
  // the next Schedule.
  void Owe(std::string_view text);
  // The replies noted since the last call become due kReplyDelayMs after
  // now (milliseconds of a monotonic clock).
  void Schedule(std::int64_t now);
  // The reply due first, taken off the list, when it is due at now and the
  // pause after the previous one is over; nullopt otherwise.
  std::optional<std::string> TakeDue(std::int64_t now);
  // The reply taken last has gone out, at now.
  void Sent(std::int64_t now);
  // Milliseconds until the next reply is due (0 for one not yet scheduled),
  // -1 when none is owed.
  int MillisToDue(std::int64_t now) const;
  // The texts owed, in the order they are due.
  std::vector<std::string> Texts() const;
  void Clear();

 private:
  struct Reply {
    std::string Text;
    std::optional<std::int64_t> Due;
  };
  std::int64_t EarliestSend(const Reply& reply) const;
  std::vector<Reply> replies_;
  std::optional<std::int64_t> lastSent_;
};
