// Whole-file access for the program's small files: a bounded read, and a
// replacement that never leaves a truncated file behind (write, fsync, rename).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The first `limit` bytes of the file at path (fewer when the file is
// shorter); nullopt when it cannot be opened, is no plain file (see
// OpenPlainFile) or a read fails.
std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::string& path, std::size_t limit);

// Replaces the file at path by bytes. The bytes go to a new temporary file
// beside it (same directory, created with `mode` less the umask), are flushed
// to disk and then renamed over path, so the old file stays whole until the
// new one is complete. On failure the temporary file is removed, the old file
// is left as it was and the result is false.
bool WriteFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes, unsigned mode);

}  // namespace platform
