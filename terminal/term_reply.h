// Answers of the terminal screen to the host (status reports, device
// attributes). The screen does not send them itself: it notes them in
// OwedReplies, and the terminal window sends each when it is due.
#pragma once
#include <string_view>

#include "terminal/owed_replies.h"

// The replies owed to the exchange: the screen's answers and the answer-back.
inline TOwedReplies OwedReplies;

constexpr std::size_t kReplyTextMax = 255;

// Notes text (its first 255 bytes) as owed to the exchange.
void SendReply(std::string_view text);
