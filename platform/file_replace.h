// Saving new contents into a file so that it stays the same file: its owner,
// group, permissions and hard links are kept, a symbolic link goes on naming
// it, and a file whose permissions forbid writing is left alone, also for
// the superuser.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace platform {

enum class ReplaceResult {
  Replaced,      // path holds exactly the new bytes
  CannotCreate,  // it may not or cannot be opened for writing; untouched
  WriteFailed,   // writing failed; the old contents are back (see below)
};

// Replaces the contents of the file at path (links followed as WriteTarget
// allows, platform/write_target.h: a link of another user, or one that names
// no file, is CannotCreate; path in the program's form, platform/file_name.h)
// by bytes; a missing file is created with newMode less the umask.
//
// Where a new file renamed over the old one keeps everything that makes it
// the same file (one link, the owner and group can be given to it, the
// directory may be written, no extended attributes), the bytes go to that
// new file first, so the old one stays whole until the new one is on disk.
// Otherwise the old contents are copied aside (in memory, and beside the file
// where the directory allows) and the file is written in place; on a failure
// the old contents are written back, and only if even that fails is the copy
// beside the file kept.
//
// "May be written" means the permission check for the caller passes and at
// least one write bit is set: a file or directory with no write bit at all
// counts as read-only whoever asks.
ReplaceResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                          unsigned newMode);

}  // namespace platform
