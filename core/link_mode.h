// Config.LinkMode: what kind of system is at the other end of the line.
#pragma once
#include <cstdint>

constexpr std::uint8_t kLinkMmc = 0, kLinkMpt = 1, kLinkVax = 2;
