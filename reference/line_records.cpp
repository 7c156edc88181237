/*
 * Create lets the source write each line straight into a record in memory, decodes it there and
 * writes the records out in large chunks; Read then finds a record by its number alone. A negative
 * fd_ means there is no copy. dev_ and ino_ identify the file made, so that Delete can tell it
 * from a later one of the same name.
 */
#include "reference/line_records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "reference/text_lines.h"

std::uint8_t ViewerCounter = 0;

namespace {

// One write is 4096 * 256 bytes, 1 MB.
constexpr std::size_t kRecordsPerWrite = 4096;
// goOn is asked after every so many lines, so that a stop or an end asked
// for meanwhile acts within a small part of a second even on a slow disk.
constexpr std::size_t kLinesPerAsk = 256;

bool WriteAll(int fd, const unsigned char* data, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w < 0 && errno == EINTR) continue;
    // A short write goes round again with the rest; a result of 0 counts as failure, or the loop
    // might never end.
    if (w <= 0) return false;
    data += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

}  // namespace

std::string NextViewerTempName() {
  ViewerCounter = ViewerCounter >= 99 ? 0 : static_cast<std::uint8_t>(ViewerCounter + 1);
  return "$TXTTMP$.$" + std::to_string(ViewerCounter);
}

void ShiftDown(char* text, std::size_t length, std::uint8_t shift) {
  if (shift == 0) return;
  for (std::size_t i = 0; i < length; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // The cast wraps below zero: 150 with shift 200 becomes 206.
    if (c > 127) text[i] = static_cast<char>(static_cast<unsigned char>(c - shift));
  }
}

TLineRecords::~TLineRecords() { Delete(); }

void TLineRecords::Delete() {
  LineCount = 0;
  if (fd_.Get() < 0) return;
  struct stat st {};
  if (::stat(name_.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_)
    ::unlink(name_.c_str());
  // Closed only after the comparison: while the file is open its inode number cannot pass to
  // another file, so a match does mean this one.
  fd_ = platform::UniqueFd();
}

TLineRecords::TResult TLineRecords::Create(const std::string& name, TTextLines& source,
                                           std::uint8_t shift, const std::function<bool()>& goOn) {
  Delete();
  name_ = name;
  LineCount = 0;
  ::unlink(name.c_str());
  // O_EXCL makes the open fail if something appears under the name again after the unlink.
  fd_ = platform::UniqueFd(
      ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd_.Get() < 0) return TResult::Failed;
  struct stat st {};
  if (::fstat(fd_.Get(), &st) == 0) {
    dev_ = st.st_dev;
    ino_ = st.st_ino;
  }
  auto chunk = std::make_unique_for_overwrite<unsigned char[]>(kRecordsPerWrite * kLineRecordSize);
  std::size_t held = 0;
  TResult result = TResult::Done;
  while (result == TResult::Done) {
    unsigned char* rec = chunk.get() + held * kLineRecordSize;
    char* text = reinterpret_cast<char*>(rec + 1);
    std::size_t length = 0;
    // Next must deliver at most 255 characters: the length byte and the count of the memset below
    // rely on it.
    if (!source.Next(text, length)) break;
    rec[0] = static_cast<unsigned char>(length);
    ShiftDown(text, length, shift);
    // The chunk is not initialised and is used again after each write, so the tail would hold old
    // bytes.
    std::memset(text + length, 0, kLineRecordSize - 1 - length);
    ++LineCount;
    if (++held == kRecordsPerWrite) {
      if (!WriteAll(fd_.Get(), chunk.get(), held * kLineRecordSize)) result = TResult::Failed;
      held = 0;
    }
    // held is back at 0 after a full chunk, so goOn is asked then too.
    if (result == TResult::Done && held % kLinesPerAsk == 0 && goOn && !goOn())
      result = TResult::Stopped;
  }
  // Of 5000 lines the loop writes 4096 and this the other 904.
  if (result == TResult::Done && held > 0 &&
      !WriteAll(fd_.Get(), chunk.get(), held * kLineRecordSize))
    result = TResult::Failed;
  // A source that fails to read further is shown as far as it was read.
  if (result != TResult::Done) Delete();
  return result;
}

std::int64_t TLineRecords::Read(std::int64_t first, std::int64_t count, unsigned char* out) const {
  if (fd_.Get() < 0 || first < 0 || count <= 0) return 0;
  auto want = static_cast<std::size_t>(count) * kLineRecordSize;
  auto offset = static_cast<off_t>(first) * static_cast<off_t>(kLineRecordSize);
  std::size_t got = 0;
  while (got < want) {
    ssize_t n = ::pread(fd_.Get(), out + got, want - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  // A partial record at the end is not counted: 600 bytes are 2 records.
  return static_cast<std::int64_t>(got / kLineRecordSize);
}
