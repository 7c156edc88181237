// Writes the benchmarks' exchange-like stream (exchange_stream.h) to a file,
// for tests that flood the console with it.
//   make_stream FILE
#include <cstdio>
#include <fstream>

#include "bench/exchange_stream.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_stream FILE\n");
    return 2;
  }
  const std::string stream = bench::ExchangeStream();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(stream.data(), static_cast<std::streamsize>(stream.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_stream: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
