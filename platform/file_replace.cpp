#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "platform/file_name.h"
#include "platform/file_write.h"
#include "platform/write_target.h"

namespace platform {
namespace {

// Temporary names tried beside a file before giving up; a name is taken only
// when no file of that name exists (left over from an earlier crash, say).
constexpr int kTempAttempts = 16;
// A new file that takes the old one's place starts readable by its owner
// only, until it has the old file's owner and permissions.
constexpr unsigned kPrivateMode = 0600;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kAnyWriteBit = 0222;
// The old contents are held in memory while the file is written in place;
// a larger file is not written that way.
constexpr std::size_t kSafeCopyLimit = std::size_t{64} << 20;

enum class Outcome { Done, NotPossible, Failed };

// The caller passes the permission check and a write bit is set: the
// superuser, who passes every check, still leaves a read-only file alone.
bool MayWrite(const std::string& path, const struct stat& st) {
  return (st.st_mode & kAnyWriteBit) != 0 &&
         faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool DirectoryMayBeWritten(const std::string& path) {
  std::string dir = DirectoryOf(path);
  struct stat st {};
  return stat(dir.c_str(), &st) == 0 && MayWrite(dir, st);
}

// A new file under the same name would lose what no rename carries over:
// the other hard links, or extended attributes (access lists among them).
bool RenameKeepsIdentity(const std::string& path, const struct stat& st) {
  return st.st_nlink == 1 && listxattr(path.c_str(), nullptr, 0) <= 0;
}

struct TempFile {
  UniqueFd Fd;
  std::string Name;
};

TempFile CreateTempBeside(const std::string& path, unsigned mode) {
  TempFile temp;
  for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
    temp.Name = path + ".tmp" + std::to_string(getpid()) + "." + std::to_string(attempt);
    temp.Fd = CreateNewFile(temp.Name, mode);
    if (temp.Fd.Get() >= 0 || errno != EEXIST) break;
  }
  return temp;
}

// Makes a rename in the directory of path durable; best effort, as the file
// itself is already complete on disk.
void SyncDirectoryOf(const std::string& path) {
  UniqueFd dir(open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) fsync(dir.Get());
}

// Gives the new file the owner, group and permissions of the old one.
bool TakeIdentity(int fd, const struct stat& old) {
  struct stat now {};
  if (fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      fchown(fd, old.st_uid, old.st_gid) != 0)
    return false;
  return fchmod(fd, old.st_mode & kPermissionBits) == 0;
}

// The bytes into a new file beside path, renamed over it once on disk. old:
// the file replaced, or null when there is none (the new one gets newMode).
Outcome ReplaceByRename(const std::string& path, std::span<const std::uint8_t> bytes,
                        const struct stat* old, unsigned newMode) {
  if (!DirectoryMayBeWritten(path)) return Outcome::NotPossible;
  TempFile temp = CreateTempBeside(path, old != nullptr ? kPrivateMode : newMode);
  if (temp.Fd.Get() < 0) return Outcome::NotPossible;
  if (old != nullptr && !TakeIdentity(temp.Fd.Get(), *old)) {
    unlink(temp.Name.c_str());
    return Outcome::NotPossible;
  }
  bool ok = WriteAll(temp.Fd.Get(), bytes) && fsync(temp.Fd.Get()) == 0;
  ok = close(temp.Fd.Release()) == 0 && ok;
  ok = ok && rename(temp.Name.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temp.Name.c_str());
    return Outcome::Failed;
  }
  SyncDirectoryOf(path);
  return Outcome::Done;
}

// The whole file from its start; nullopt on an error or above the limit.
std::optional<std::vector<std::uint8_t>> ReadWhole(int fd) {
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[16384];
  if (lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
  for (;;) {
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (bytes.size() > kSafeCopyLimit) return std::nullopt;
  }
}

// A copy of the old contents beside path that outlives a crash during the
// write in place; "" where the directory takes no new file.
std::string CopyBeside(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (!DirectoryMayBeWritten(path)) return {};
  TempFile temp = CreateTempBeside(path, kPrivateMode);
  if (temp.Fd.Get() < 0) return {};
  bool ok = WriteAll(temp.Fd.Get(), bytes) && fsync(temp.Fd.Get()) == 0;
  ok = close(temp.Fd.Release()) == 0 && ok;
  if (ok) return temp.Name;
  unlink(temp.Name.c_str());
  return {};
}

// Room for size bytes before anything is overwritten, so that a full disk
// fails the save before it has changed the file. File systems that cannot
// reserve room are written without.
bool ReserveRoom(int fd, std::size_t size, off_t current) {
  if (static_cast<off_t>(size) <= current) return true;
  int error = posix_fallocate(fd, 0, static_cast<off_t>(size));
  return error == 0 || error == EOPNOTSUPP || error == ENOSYS;
}

bool WriteFrom0(int fd, std::span<const std::uint8_t> bytes) {
  return lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
         ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
}

ReplaceResult ReplaceInPlace(const std::string& path, std::span<const std::uint8_t> bytes,
                             const struct stat& old) {
  // O_NONBLOCK: should the name meanwhile be a FIFO, the open does not wait.
  UniqueFd fd(open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st {};
  if (fd.Get() < 0 || fstat(fd.Get(), &st) != 0 || st.st_dev != old.st_dev ||
      st.st_ino != old.st_ino)
    return ReplaceResult::CannotCreate;
  std::optional<std::vector<std::uint8_t>> before = ReadWhole(fd.Get());
  if (!before) return ReplaceResult::WriteFailed;
  std::string copy = CopyBeside(path, *before);
  bool saved = ReserveRoom(fd.Get(), bytes.size(), st.st_size) && WriteFrom0(fd.Get(), bytes);
  bool restored = !saved && WriteFrom0(fd.Get(), *before);
  if (!copy.empty() && (saved || restored)) unlink(copy.c_str());
  return saved ? ReplaceResult::Replaced : ReplaceResult::WriteFailed;
}

}  // namespace

ReplaceResult ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                          unsigned newMode) {
  if (path.empty() || path.find('\0') != std::string::npos) return ReplaceResult::CannotCreate;
  std::optional<std::string> followed = WriteTarget(DiskPath(path));
  if (!followed) return ReplaceResult::CannotCreate;
  const std::string& target = *followed;
  struct stat st {};
  if (stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) return ReplaceResult::CannotCreate;
    Outcome created = ReplaceByRename(target, bytes, nullptr, newMode);
    if (created == Outcome::Done) return ReplaceResult::Replaced;
    return created == Outcome::Failed ? ReplaceResult::WriteFailed : ReplaceResult::CannotCreate;
  }
  if (!S_ISREG(st.st_mode) || !MayWrite(target, st)) return ReplaceResult::CannotCreate;
  if (RenameKeepsIdentity(target, st)) {
    Outcome renamed = ReplaceByRename(target, bytes, &st, newMode);
    if (renamed == Outcome::Done) return ReplaceResult::Replaced;
    if (renamed == Outcome::Failed) return ReplaceResult::WriteFailed;
  }
  return ReplaceInPlace(target, bytes, st);
}

}  // namespace platform
