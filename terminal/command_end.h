// The characters that end a typed command; the text handed to the send
// commands is in core/send_line.h, the link modes in core/link_mode.h.
#pragma once
#include <cstdint>

#include "core/link_mode.h"

constexpr std::uint8_t kCr = 0x0D;
// Carriage return, ".", ";", "<" and "?".
bool IsSendNowChar(std::uint8_t ch);
// True when typing ch ends a command and sends it: a send-now character with
// AutoMode on, in MMC mode or with sendNowAlways, and carriage return always.
bool EndsCommand(std::uint8_t ch, bool sendNowAlways);
