// Answers of the terminal screen to the host (status reports, device
// attributes). The screen does not send them itself: it leaves the text in
// ReplyText and posts cmTermReply, and the terminal window sends ReplyText
// byte by byte when it gets the event.
#pragma once
#include <string>
#include <string_view>

#include "tv/view.h"

// The last answer to the host, at most 255 bytes. The event carries no text:
// a later answer replaces an earlier one not yet sent, as the single pending
// event of the framework also does.
inline std::string ReplyText;

constexpr std::size_t kReplyTextMax = 255;

// ReplyText := text (its first 255 bytes); then posts an event of class
// evTermCommand with command cmTermReply through screen.PutEvent.
void SendReply(TView& screen, std::string_view text);
