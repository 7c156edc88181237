// Arbitrary bytes as a log file, read back whole and read from its end for a
// scroll-back of keep bytes (the first two bytes of the input, so that small
// inputs already reach the scan's limit). The end's lines must be the last
// lines of the whole file, and at least all of those that a scroll-back of
// keep bytes (a line: its characters and a line feed) holds at the end.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "logging/log_reader.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

const std::string& LogPath() {
  static const std::string path = [] {
    char name[] = "/tmp/korvelt-log-tail-fuzz-XXXXXX";
    int fd = mkstemp(name);
    Check(fd >= 0);
    close(fd);
    return std::string(name);
  }();
  return path;
}

std::vector<std::string> Lines(bool tail, std::size_t keep) {
  std::vector<std::string> lines;
  auto add = [&lines](const std::string& line) { lines.push_back(line); };
  Check(tail ? ReadLogTail(LogPath(), keep, add) : ReadLogLines(LogPath(), add));
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t keep = (std::size_t{data[0]} << 8 | data[1]) % 4096;
  std::FILE* file = std::fopen(LogPath().c_str(), "wb");
  Check(file != nullptr);
  Check(std::fwrite(data + 2, 1, size - 2, file) == size - 2);
  std::fclose(file);

  const std::vector<std::string> all = Lines(false, keep), end = Lines(true, keep);
  Check(end.size() <= all.size());
  for (std::size_t i = 0; i < end.size(); ++i) Check(end[i] == all[all.size() - end.size() + i]);
  std::size_t held = 0, fitting = 0;
  for (auto line = all.rbegin(); line != all.rend(); ++line, ++fitting) {
    held += line->size() + 1;
    if (held > keep) break;
  }
  Check(end.size() >= fitting);
  return 0;
}
