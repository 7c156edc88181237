// The text handed to the send commands (cmSendTypedLine, cmSendBatchLine),
// shared by the command lines, the batch interpreter and the terminal window
// that sends.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

constexpr std::size_t kSendLineMax = 255;
// The line the next cmSendTypedLine or cmSendBatchLine sends, at most 255
// CP437 characters. The terminal window reads it when the command arrives.
inline std::string SendLine;
// SendLine := the first 255 characters of text.
inline void SetSendLine(std::string_view text) { SendLine.assign(text.substr(0, kSendLineMax)); }
