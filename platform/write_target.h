// Where a write to a name lands. A symbolic link at a name the console
// writes is followed only when it belongs to the console's own user or to
// the owner of the directory that holds it, so that another user's link,
// planted in a shared directory, cannot send the console's settings, logs or
// texts to a file of that user's choosing. Nothing is created through a link
// that names no file.
#pragma once
#include <optional>
#include <string>

namespace platform {

// The directory part of path with its final "/", or "" for a bare name.
std::string DirectoryPrefix(const std::string& path);
// The directory that holds path: "." for a bare name, "/" for "/name".
std::string DirectoryOf(const std::string& path);

// The name a write to path (in the disk's form) goes to: path itself when it
// is no symbolic link, else the name its links lead to; every link on the
// way must belong to the console's effective user or to the owner of its
// directory. nullopt when a link fails that rule, the links form a loop or
// a chain too long, or they end at a name where no file exists (a dangling
// link). A path that is no link and names no file comes back as it is, to
// be created. Open the name returned with O_NOFOLLOW, so that a link put
// there after the check is refused too.
std::optional<std::string> WriteTarget(const std::string& path);

}  // namespace platform
