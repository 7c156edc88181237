// Memory the operating system reports as available, for the free-memory display.
#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

// Bytes available to programs now (MemAvailable); 0 when it cannot be read.
std::uint64_t AvailableMemory();

// The MemAvailable line of a /proc/meminfo text in bytes; 0 when it has none.
std::uint64_t ParseMemAvailable(std::string_view meminfo);

}  // namespace platform
