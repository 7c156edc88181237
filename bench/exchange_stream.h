// The exchange-like receive stream of the benchmarks and the flood test:
// 20 MB of text lines of 40..100 printable characters ending in CR LF, one
// line in twenty with a VT100 sequence inside, and an ETX after every block
// of 25..35 lines. A fixed seed makes every run produce the same bytes.
#pragma once
#include <cstddef>
#include <string>

namespace bench {

constexpr std::size_t kStreamBytes = 20u << 20;
// The screen the sequences address.
constexpr int kStreamRows = 48;
constexpr int kStreamColumns = 80;

// The stream, kStreamBytes long (the last line may be cut short).
std::string ExchangeStream();

// The same stream, built once for every caller.
const std::string& SharedExchangeStream();

}  // namespace bench
