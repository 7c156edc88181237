#include "terminal/command_end.h"

#include "core/edition.h"
#include "core/program_state.h"

bool IsSendNowChar(std::uint8_t ch) {
  constexpr std::string_view kSendNowChars = "\x0D.;<?";
  return ch != 0 && kSendNowChars.find(static_cast<char>(ch)) != std::string_view::npos;
}

bool EndsCommand(std::uint8_t ch) {
  return IsSendNowChar(ch) &&
         (ch == kCr || IsBasicEdition() || Config.AutoMode || Config.LinkMode == kLinkMmc);
}
