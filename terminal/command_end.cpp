/*
 * Membership in the send-now set is tested first; the settings then decide for every member except
 * carriage return.
 */
#include "terminal/command_end.h"

#include "core/program_state.h"

bool IsSendNowChar(std::uint8_t ch) {
  constexpr std::string_view kSendNowChars = "\x0D.;<?";
  return ch != 0 && kSendNowChars.find(static_cast<char>(ch)) != std::string_view::npos;
}

bool EndsCommand(std::uint8_t ch, bool sendNowAlways) {
  return IsSendNowChar(ch) &&
         (ch == kCr || sendNowAlways || Config.AutoMode || Config.LinkMode == kLinkMmc);
}
