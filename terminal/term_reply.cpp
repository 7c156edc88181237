/*
 * Fills the shared ReplyText first, then posts the event whose handler reads it.
 */
#include "terminal/term_reply.h"

#include "core/commands.h"

void SendReply(TView& screen, std::string_view text) {
  ReplyText.assign(text.substr(0, kReplyTextMax));
  screen.PutEvent(MakeCommandEvent(evTermCommand, cmTermReply));
}
