/*
 * Keeps a queue of replies, at most one for each final byte, and hands them out singly from the
 * front. Owe queues a text, Schedule stamps its due time, TakeDue removes it, and Sent must follow
 * so that the pause holds back the next one.
 */
#include "terminal/owed_replies.h"

#include <algorithm>

void TOwedReplies::Owe(std::string_view text) {
  if (text.empty()) return;
  for (Reply& reply : replies_) {
    if (reply.Text.back() == text.back()) {
      // Only the text changes: the reply keeps its place and due time, so repeated requests cannot
      // postpone it.
      reply.Text = text;
      return;
    }
  }
  replies_.push_back(Reply{std::string(text), std::nullopt});
}

void TOwedReplies::Schedule(std::int64_t now) {
  for (Reply& reply : replies_) {
    if (!reply.Due) reply.Due = now + kReplyDelayMs;
  }
}

std::int64_t TOwedReplies::EarliestSend(const Reply& reply) const {
  std::int64_t due = reply.Due.value_or(0);
  // A reply due at 1100 after one sent at 1050 waits until 1150.
  return lastSent_ ? std::max(due, *lastSent_ + kReplyDelayMs) : due;
}

std::optional<std::string> TOwedReplies::TakeDue(std::int64_t now) {
  // Replies are noted and scheduled in order, so the first is due first.
  if (replies_.empty() || !replies_.front().Due || EarliestSend(replies_.front()) > now)
    return std::nullopt;
  std::string text = std::move(replies_.front().Text);
  replies_.erase(replies_.begin());
  return text;
}

void TOwedReplies::Sent(std::int64_t now) { lastSent_ = now; }

int TOwedReplies::MillisToDue(std::int64_t now) const {
  if (replies_.empty()) return -1;
  if (!replies_.front().Due) return 0;
  return static_cast<int>(std::max<std::int64_t>(EarliestSend(replies_.front()) - now, 0));
}

std::vector<std::string> TOwedReplies::Texts() const {
  std::vector<std::string> texts;
  for (const Reply& reply : replies_) texts.push_back(reply.Text);
  return texts;
}

void TOwedReplies::Clear() {
  replies_.clear();
  lastSent_.reset();
}
