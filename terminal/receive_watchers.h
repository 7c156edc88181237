// The watchers that every received byte passes before it is filtered: ESC ENQ
// for the answer-back, and the batch's readiness signals (ETX, CAN, the
// password request and the declared prompts). Each compares the byte with the
// one position it waits for, so no byte is ever looked at twice.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/batch_state.h"
#include "platform/clock.h"

// The fixed text the exchange starts its password request with.
inline constexpr char kPasswordRequest[] = "PASSWO";

// In this order: ETX sets BatchReady while EtxReady; CAN clears it; while
// PasswordWatch runs, "PASSWO" sets PasswordSeen; a completed prompt of a
// slot sets PromptMatched with PromptReleaseTime := now (hundredths of day,
// from clock) + its delay. Without any prompt EtxReady is set.
void WatchBatch(std::uint8_t (&promptPos)[kPromptSlots], std::uint8_t c,
                const platform::Clock& clock);

// The watchers over a run of received bytes, each with the effect of
// seeing the bytes one by one, scanning the run once for the few bytes it
// reacts to where it can.
// For each byte c: lastTwo := (lastTwo[1], c); ESC ENQ sets EnquirySeen.
void WatchEnquiryRun(std::uint8_t (&lastTwo)[2], const std::uint8_t* bytes, std::size_t count);
// WatchBatch for each byte.
void WatchBatchRun(std::uint8_t (&promptPos)[kPromptSlots], const std::uint8_t* bytes,
                   std::size_t count, const platform::Clock& clock);
// The plain batch watch: every ETX sets BatchReady, CAN clears it.
void WatchEtxAndCanRun(const std::uint8_t* bytes, std::size_t count);

// Whether the exchange's request for a password is the last thing received,
// so that what the operator types now (the password) is kept out of the
// command history. Watched always, batch or not: the request counts from
// its "PASSWO" on until a visible character follows a blank or a line end,
// that is until the exchange says anything more. "\r\nPASSWORD: " and
// "\r\nPASSWORD:\r\n" leave it asked, with escape sequences behind them
// too ("PASSWORD: ESC [ K"); a message such as "PASSWORD ACCEPTED", or any
// later line, ends it.
class TPasswordRequestWatch {
 public:
  void Take(std::uint8_t c);
  // Take for each byte of a run in turn.
  void TakeRun(const std::uint8_t* bytes, std::size_t count);
  bool Asked() const { return Asked_; }

 private:
  std::uint8_t Pos_ = 1;
  bool Asked_ = false;
  bool Gap_ = false;         // a blank or line end since the request
  bool InSequence_ = false;  // within an escape sequence after it
};
