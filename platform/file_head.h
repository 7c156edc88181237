// Whole-file reading for the program's small files: a bounded read of a
// plain file's head.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The first `limit` bytes of the file at path (fewer when the file is
// shorter); nullopt when it cannot be opened, is no plain file (see
// OpenPlainFile) or a read fails.
std::optional<std::vector<std::uint8_t>> ReadFileHead(const std::string& path, std::size_t limit);

}  // namespace platform
