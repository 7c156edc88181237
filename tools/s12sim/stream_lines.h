// The exchange-like lines of a stream test: numbered traffic records of
// fixed layout, so that a test can check that none was lost or doubled.
#pragma once
#include <cstddef>
#include <string>

namespace s12sim {

constexpr std::size_t kMaxStreamLines = 100000;

// Line number (1-based) of count, ended by CR LF, for example
// "TRAFFIC RECORD 000002/000010 ROUTE RT0102 SEIZURES 00014 ERL 0.21\r\n"
std::string StreamLine(std::size_t number, std::size_t count);

// All count lines (count is clamped to kMaxStreamLines).
std::string StreamText(std::size_t count);

}  // namespace s12sim
