// The exchange's answers to its MMCs: each answer is a header line with the
// exchange name, date, time and job number, the command, a body of lines and
// "END OF OUTPUT", every line ended by CR LF. The caller adds ETX or a prompt.
#pragma once
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "command_parser.h"

namespace s12sim {

struct AnswerContext {
  std::string ExchangeName;
  std::tm Time{};          // local time of the answer
  unsigned JobNumber = 1;  // shown in the header, 4 digits
};

// The framed answer to a known MMC, "PARAMETER ERROR" text when its
// parameters are wrong; nullopt when the name is not an MMC of the exchange.
std::optional<std::string> AnswerMmc(const ParsedCommand& command, const AnswerContext& context);

// A message without a frame: CR LF, the text, CR LF.
std::string MessageText(const std::string& text);

// Header, command name, body lines, "END OF OUTPUT".
std::string FramedAnswer(const AnswerContext& context, const std::string& name,
                         const std::vector<std::string>& body);

// The names of the MMCs, in the order of the command table.
std::vector<std::string> MmcNames();

}  // namespace s12sim
