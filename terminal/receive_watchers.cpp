#include "terminal/receive_watchers.h"

#include <string.h>

#include <cstring>
#include <string>

#include "core/program_state.h"
#include "core/time_of_day.h"
#include "terminal/seq_parser.h"

namespace {

constexpr std::uint8_t kEnq = 0x05;
constexpr std::uint8_t kEtx = 0x03;
constexpr std::uint8_t kCan = 0x18;
constexpr std::uint8_t kCr = 0x0D, kLineFeed = 0x0A, kDelete = 0x7F;

// One step of matching text at pos (1-based): true when c completes it. A
// position outside the text (the text was changed meanwhile) starts over.
bool MatchStep(const std::string& text, std::uint8_t& pos, std::uint8_t c) {
  if (pos < 1 || pos > text.size()) pos = 1;
  if (static_cast<std::uint8_t>(text[pos - 1U]) != c) {
    pos = 1;
    return false;
  }
  if (pos == text.size()) return true;
  ++pos;
  return false;
}

void WatchPassword(std::uint8_t c) {
  static const std::string request = kPasswordRequest;
  // The position stays on the last character, so a repeated final byte
  // keeps the request seen.
  if (PasswordWatch > 0 && MatchStep(request, PasswordPos, c)) PasswordSeen = true;
}

void WatchPrompts(std::uint8_t (&promptPos)[kPromptSlots], std::uint8_t c,
                  const platform::Clock& clock) {
  bool anyPrompt = false;
  for (std::size_t j = 0; j < kPromptSlots; ++j) {
    const std::string& prompt = Prompts[j].Str();
    if (prompt.empty()) continue;
    anyPrompt = true;
    if (!MatchStep(prompt, promptPos[j], c)) continue;
    PromptMatched = true;
    promptPos[j] = 1;
    PromptReleaseTime = HundredthsOfDay(clock.Time()) + PromptDelays[j];
  }
  if (!anyPrompt) EtxReady = true;
}

}  // namespace

void TPasswordRequestWatch::Take(std::uint8_t c) {
  static const std::string request = kPasswordRequest;
  if (MatchStep(request, Pos_, c)) {
    Asked_ = true;
    Gap_ = InSequence_ = false;
    return;
  }
  if (!Asked_) return;
  if (InSequence_) {
    // Parameters and intermediates go on; a final byte ends the sequence.
    if (!(c == '[' || (c >= 0x20 && c <= 0x3F))) InSequence_ = false;
    return;
  }
  if (c == kEsc || c == kCsi)
    InSequence_ = true;
  else if (c == ' ' || c == kCr || c == kLineFeed)
    Gap_ = true;
  else if (Gap_ && c > ' ' && c != kDelete)
    Asked_ = false;
}

void WatchBatch(std::uint8_t (&promptPos)[kPromptSlots], std::uint8_t c,
                const platform::Clock& clock) {
  if (c == kEtx && EtxReady) BatchReady = true;
  if (c == kCan) BatchReady = false;
  WatchPassword(c);
  WatchPrompts(promptPos, c, clock);
}

void WatchEnquiryRun(std::uint8_t (&lastTwo)[2], const std::uint8_t* bytes, std::size_t count) {
  if (count == 0) return;
  const std::uint8_t* end = bytes + count;
  for (const std::uint8_t* p = bytes;
       (p = static_cast<const std::uint8_t*>(std::memchr(p, kEnq, end - p))); ++p)
    if ((p == bytes ? lastTwo[1] : p[-1]) == kEsc) EnquirySeen = true;
  lastTwo[0] = count >= 2 ? bytes[count - 2] : lastTwo[1];
  lastTwo[1] = bytes[count - 1];
}

void WatchEtxAndCanRun(const std::uint8_t* bytes, std::size_t count) {
  // The last of them decides.
  const auto* etx = static_cast<const std::uint8_t*>(memrchr(bytes, kEtx, count));
  const auto* can = static_cast<const std::uint8_t*>(memrchr(bytes, kCan, count));
  if (can != nullptr && (etx == nullptr || can > etx))
    BatchReady = false;
  else if (etx != nullptr)
    BatchReady = true;
}

void WatchBatchRun(std::uint8_t (&promptPos)[kPromptSlots], const std::uint8_t* bytes,
                   std::size_t count, const platform::Clock& clock) {
  bool anyPrompt = false;
  for (const auto& prompt : Prompts) anyPrompt = anyPrompt || prompt.Length() != 0;
  if (anyPrompt || PasswordWatch > 0) {
    for (std::size_t i = 0; i < count; ++i) WatchBatch(promptPos, bytes[i], clock);
    return;
  }
  // Without prompts and password watch only ETX and CAN count; EtxReady is
  // set by the first byte, after an ETX in it has been looked at.
  if (count == 0) return;
  const bool etxReadyBefore = EtxReady;
  EtxReady = true;
  const auto* etx = static_cast<const std::uint8_t*>(memrchr(bytes, kEtx, count));
  const auto* can = static_cast<const std::uint8_t*>(memrchr(bytes, kCan, count));
  if (can != nullptr && (etx == nullptr || can > etx))
    BatchReady = false;
  else if (etx != nullptr && (etx != bytes || etxReadyBefore))
    BatchReady = true;
}

void TPasswordRequestWatch::TakeRun(const std::uint8_t* bytes, std::size_t count) {
  const std::uint8_t* end = bytes + count;
  for (const std::uint8_t* p = bytes; p < end; ++p) {
    // Nothing but the request's first letter matters until it comes.
    if (!Asked_ && Pos_ == 1) {
      p = static_cast<const std::uint8_t*>(std::memchr(p, kPasswordRequest[0], end - p));
      if (p == nullptr) return;
    }
    Take(*p);
  }
}
