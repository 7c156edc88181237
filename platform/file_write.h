// Writing whole runs of bytes: to a descriptor, and into files made new, so
// that no existing file is ever truncated or written through by accident.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/unique_fd.h"

namespace platform {

// Writes all of bytes to fd at its position, going on after interruptions;
// false on an error (or a descriptor that takes nothing).
bool WriteAll(int fd, std::span<const std::uint8_t> bytes);

// The file at path created new for writing, with mode less the umask: an
// invalid descriptor when a file (or a link) of that name exists already
// (errno EEXIST) or it cannot be made. Not handed to programs the console starts.
UniqueFd CreateNewFile(const std::string& path, unsigned mode);

enum class NewFileResult { Created, Taken, Failed };

// Creates path new with bytes, flushed to disk. Taken: the name exists, and
// nothing is touched; Failed: it could not be made or written, and any part
// written is removed again.
NewFileResult WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes,
                           unsigned mode);

}  // namespace platform
