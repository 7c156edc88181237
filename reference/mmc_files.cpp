/*
 * Converts fixed-size index and data records between their bytes and values, and reads such
 * records in sequence through a buffer. Numbers are stored low byte first, texts behind a length
 * byte and filled up with blanks. TMmcIndexFile::Next decodes what TRecordReader::Next points to;
 * that pointer leads into the reader's buffer and holds only until the next call that refills it.
 */
#include "reference/mmc_files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/plain_file.h"

namespace {

constexpr std::size_t kRecordsPerRead = 1024;

}  // namespace

TMmcIndexRec TMmcIndexRec::Decode(const std::uint8_t* bytes) {
  TMmcIndexRec rec;
  // The bytes 34h 12h give 1234h.
  rec.RefNumber = static_cast<std::uint16_t>(bytes[kRefNumberAt] | bytes[kRefNumberAt + 1] << 8);
  rec.Mnemonic.Assign(StoredMnemonic(bytes));
  // Kept as stored, even when larger than the field, so Encode writes the same length byte back.
  rec.MnemonicLength = StoredLength(bytes);
  std::uint32_t d = 0;
  // Goes from the highest byte down: 01h 02h 00h 00h gives 513, and four bytes FFh give -1.
  for (int i = 3; i >= 0; --i) d = d << 8 | bytes[kDataRecordAt + static_cast<std::size_t>(i)];
  rec.DataRecord = static_cast<std::int32_t>(d);
  return rec;
}

std::string_view TMmcIndexRec::StoredMnemonic(const std::uint8_t* bytes) {
  // Without the limit a large length byte would make the view run on past the mnemonic field.
  std::size_t length = std::min<std::size_t>(StoredLength(bytes), kMnemonicSize);
  return std::string_view(reinterpret_cast<const char*>(bytes + kMnemonicAt + 1), length);
}

std::array<std::uint8_t, TMmcIndexRec::kSize> TMmcIndexRec::Encode() const {
  std::array<std::uint8_t, kSize> out{};
  out[kRefNumberAt] = static_cast<std::uint8_t>(RefNumber);
  out[kRefNumberAt + 1] = static_cast<std::uint8_t>(RefNumber >> 8);
  out[kMnemonicAt] = MnemonicLength;
  // The blanks go in first and the text over them, so the bytes behind a short mnemonic are
  // blanks.
  std::fill(out.begin() + kMnemonicAt + 1, out.begin() + kDataRecordAt, std::uint8_t{' '});
  std::copy(Mnemonic.Str().begin(), Mnemonic.Str().end(), out.begin() + kMnemonicAt + 1);
  auto d = static_cast<std::uint32_t>(DataRecord);
  for (std::size_t i = 0; i < 4; ++i)
    out[kDataRecordAt + i] = static_cast<std::uint8_t>(d >> (8 * i));
  return out;
}

std::string TMmcDataRec::Decode(const std::uint8_t* bytes) {
  std::size_t n = std::min<std::size_t>(bytes[0], kTextSize);
  return std::string(reinterpret_cast<const char*>(bytes + 1), n);
}

std::array<std::uint8_t, TMmcDataRec::kSize> TMmcDataRec::Encode(const std::string& text) {
  std::array<std::uint8_t, kSize> out{};
  // Longer text is cut to kTextSize, so the length byte agrees with the characters stored.
  std::size_t n = std::min(text.size(), kTextSize);
  out[0] = static_cast<std::uint8_t>(n);
  std::fill(out.begin() + 1, out.end(), std::uint8_t{' '});
  std::copy_n(text.begin(), n, out.begin() + 1);
  return out;
}

TRecordReader::TRecordReader(const std::string& path, std::size_t recordSize)
    : fd_(platform::OpenPlainFile(path, platform::PlainAccess::Read)),
      size_(recordSize),
      buffer_(std::make_unique<std::uint8_t[]>(recordSize * kRecordsPerRead)) {}

bool TRecordReader::Seek(std::int64_t n) {
  // Buffered bytes belong to the old position and are dropped; a valid Seek also lets reading go
  // on after an end was met.
  pos_ = end_ = 0;
  ended_ = !IsOpen() || n < 0;
  if (ended_) return false;
  auto offset = static_cast<off_t>(n) * static_cast<off_t>(size_);
  // A position past the end is no error here; the following Next finds no record and returns null.
  if (::lseek(fd_.Get(), offset, SEEK_SET) < 0) ended_ = true;
  return !ended_;
}

bool TRecordReader::Fill() {
  // Keeps a partial record of the last read in front of the next one.
  std::size_t left = end_ - pos_;
  // memmove, because the old and new places of the partial record may overlap.
  std::memmove(buffer_.get(), buffer_.get() + pos_, left);
  pos_ = 0;
  end_ = left;
  std::size_t capacity = size_ * kRecordsPerRead;
  // A read may bring less than a record, so it repeats until one is whole. With records of 100
  // bytes, 250 bytes give two, and the last 50 wait for the next Fill.
  while (end_ < size_) {
    ssize_t n = ::read(fd_.Get(), buffer_.get() + end_, capacity - end_);
    if (n < 0 && errno == EINTR) continue;
    // An incomplete record at the end of the file is never handed out.
    if (n <= 0) return false;
    end_ += static_cast<std::size_t>(n);
  }
  return true;
}

const std::uint8_t* TRecordReader::Next() {
  if (ended_ || !IsOpen()) return nullptr;
  // The file is read only when less than one whole record is left in the buffer.
  if (end_ - pos_ < size_ && !Fill()) {
    ended_ = true;
    return nullptr;
  }
  const std::uint8_t* rec = buffer_.get() + pos_;
  pos_ += size_;
  return rec;
}

bool TMmcIndexFile::Next(TMmcIndexRec& rec) {
  const std::uint8_t* bytes = reader_.Next();
  if (bytes == nullptr) return false;
  rec = TMmcIndexRec::Decode(bytes);
  return true;
}
