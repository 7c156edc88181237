// The text handed to the send commands (cmSendTypedLine, cmSendBatchLine),
// the link modes, and the characters that end a typed command.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Config.LinkMode: what kind of system is at the other end of the line.
constexpr std::uint8_t kLinkMmc = 0, kLinkMpt = 1, kLinkVax = 2;

constexpr std::size_t kSendLineMax = 255;
// The line the next cmSendTypedLine or cmSendBatchLine sends, at most 255
// CP437 characters. The terminal window reads it when the command arrives.
inline std::string SendLine;
// SendLine := the first 255 characters of text.
void SetSendLine(std::string_view text);

constexpr std::uint8_t kCr = 0x0D;
// Carriage return, ".", ";", "<" and "?".
bool IsSendNowChar(std::uint8_t ch);
// True when typing ch ends a command and sends it: a send-now character with
// AutoMode on or in MMC mode, and carriage return always.
bool EndsCommand(std::uint8_t ch);
