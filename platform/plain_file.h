// Opening the program's own files (settings, histories, tables, logs, batch
// and key files) only when they are plain files. A FIFO, device, socket or
// directory under such a name is a file that cannot be opened: the open
// itself never waits (a FIFO without a writer, a terminal), and nothing is
// read from a source without an end (/dev/zero).
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "platform/unique_fd.h"

namespace platform {

// How a plain file is opened. Writing creates a missing file with the
// permissions 0666 less the umask.
enum class PlainAccess {
  Read,      // reading from the start
  Append,    // writing after the contents, creating a missing file
  Truncate,  // writing anew, creating a missing file or emptying it
};

// The file at path opened for access, blocking as usual from then on; an
// invalid descriptor (Get() < 0) when it cannot be opened or is no plain
// file. Links are followed for reading; for writing only as WriteTarget
// allows (platform/write_target.h: never another user's link, never a link
// that names no file). A path holding a NUL byte names nothing. The
// descriptor is not handed to programs the console starts. path is in the
// program's form (platform/file_name.h).
UniqueFd OpenPlainFile(const std::string& path, PlainAccess access);

struct CloseStream {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using PlainStream = std::unique_ptr<std::FILE, CloseStream>;

// The same as a buffered stream; null when it cannot be opened.
PlainStream OpenPlainStream(const std::string& path, PlainAccess access);

}  // namespace platform
