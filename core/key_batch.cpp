/*
 * Builds the whole batch text in memory from a user key text, then hands it to one file
 * replacement, so a single result tells whether writing succeeded.
 */
#include "core/key_batch.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/file_replace.h"

namespace {

constexpr unsigned kReadWriteAll = 0666;  // less the umask
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

bool WriteKeyBatch(std::string_view key) {
  std::vector<std::uint8_t> text;
  while (!key.empty()) {
    std::size_t end = key.find(kKeyLineSeparator);
    std::string_view piece = key.substr(0, end);
    text.insert(text.end(), piece.begin(), piece.end());
    text.insert(text.end(), kLineEnd.begin(), kLineEnd.end());
    // A separator at the very end leaves key empty and adds no blank line: "A" 11h gives just "A".
    key = end == std::string_view::npos ? std::string_view() : key.substr(end + 1);
  }
  return platform::ReplaceFile(kKeyBatchFileName, text, kReadWriteAll) ==
         platform::ReplaceResult::Replaced;
}

void EraseKeyBatch() { std::remove(kKeyBatchFileName); }
