/*
 * Queues screen answers, cut to 255 bytes, until AnswerRequests finds them due.
 */
#include "terminal/term_reply.h"

void SendReply(std::string_view text) { OwedReplies.Owe(text.substr(0, kReplyTextMax)); }
