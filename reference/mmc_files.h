// The companion tool's MMC command files, MMC.IDX and MMC.DAT, read as
// untrusted data. Numbers are little-endian.
//
// MMC.IDX, 33 bytes per command:
//   offset 0  RefNumber       unsigned 16 bits
//   offset 2  MnemonicLength  0..26 (a larger value counts as 26)
//   offset 3  Mnemonic        26 characters, normally blank-padded
//   offset 29 DataRecord      signed 32 bits: the command's first MMC.DAT record
// Example: 7B 00 08 "DISPSUBS" + 18 blanks 0A 00 00 00 is command 123,
// DISPSUBS, from record 10.
//
// MMC.DAT, 12 bytes per record: a length byte (0..11; a larger value counts
// as 11) and 11 characters. The first character is the record's kind
// ("#", "P", "A", "M"); the record after an "M" holds the value's code.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/short_string.h"
#include "platform/unique_fd.h"

struct TMmcIndexRec {
  static constexpr std::size_t kSize = 33;
  static constexpr std::size_t kMnemonicSize = 26;
  // Where each field lies in the record, for the reader and the writer.
  static constexpr std::size_t kRefNumberAt = 0, kMnemonicAt = 2, kDataRecordAt = 29;

  std::uint16_t RefNumber = 0;
  std::uint8_t MnemonicLength = 0;      // as stored, possibly above 26
  ShortString<kMnemonicSize> Mnemonic;  // the first MnemonicLength characters, at most 26
  std::int32_t DataRecord = 0;

  static TMmcIndexRec Decode(const std::uint8_t* bytes);
  // The stored MnemonicLength and the Mnemonic it names (at most 26
  // characters), read from a record in place.
  static std::uint8_t StoredLength(const std::uint8_t* bytes) { return bytes[kMnemonicAt]; }
  static std::string_view StoredMnemonic(const std::uint8_t* bytes);
  // The stored form; the Mnemonic is blank-padded to 26 characters.
  std::array<std::uint8_t, kSize> Encode() const;
};

struct TMmcDataRec {
  static constexpr std::size_t kSize = 12;
  static constexpr std::size_t kTextSize = 11;
  static std::string Decode(const std::uint8_t* bytes);
  // text cut to 11 characters; the bytes after it are blanks.
  static std::array<std::uint8_t, kSize> Encode(const std::string& text);
};

// Reads a file of fixed-size records one after the other, from a given
// record on; a truncated last record is not read.
class TRecordReader {
 public:
  TRecordReader(const std::string& path, std::size_t recordSize);
  bool IsOpen() const { return fd_.Get() >= 0; }
  // Goes to record n (from 0); false for a negative n (nothing is read then).
  bool Seek(std::int64_t n);
  // The next whole record, or null at the end (or after a read error). The
  // bytes stay valid until the next call.
  const std::uint8_t* Next();

 private:
  bool Fill();
  platform::UniqueFd fd_;
  std::size_t size_;
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::size_t pos_ = 0, end_ = 0;
  bool ended_ = false;
};

// MMC.IDX record by record.
class TMmcIndexFile {
 public:
  explicit TMmcIndexFile(const std::string& path) : reader_(path, TMmcIndexRec::kSize) {}
  bool IsOpen() const { return reader_.IsOpen(); }
  void Rewind() { reader_.Seek(0); }
  bool Next(TMmcIndexRec& rec);
  // The next record's stored bytes (TMmcIndexRec::kSize of them), or null at
  // the end; valid until the next call.
  const std::uint8_t* NextBytes() { return reader_.Next(); }

 private:
  TRecordReader reader_;
};
