// The viewer's temporary copy of a text file: one 256-byte record per line,
// a length byte (0..255) and then the line's characters; the bytes behind the
// line are zero. Record k (from 0) holds line k + 1. The copy is named
// "$TXTTMP$.$" and a counter that all copies share (1..99, then 0 and on),
// in the current directory.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/unique_fd.h"

class TTextLines;

inline constexpr std::size_t kLineRecordSize = 256;

// Stepped before each copy: 0 → 1 → … → 99 → 0.
extern std::uint8_t ViewerCounter;
// Steps ViewerCounter and returns the name of the copy it stands for.
std::string NextViewerTempName();

// Decodes a relation text in place: every byte above 127 becomes the byte
// shift lower, modulo 256. Shift 0 changes nothing.
void ShiftDown(char* text, std::size_t length, std::uint8_t shift);

class TLineRecords {
 public:
  TLineRecords() = default;
  TLineRecords(const TLineRecords&) = delete;
  TLineRecords& operator=(const TLineRecords&) = delete;
  // Deletes the file, unless a newer copy has taken over its name meanwhile.
  ~TLineRecords();

  // Creates the file name anew (a file left under the name is replaced; a
  // link there is not followed) and writes every line of source into it,
  // decoded by shift. goOn, when given, is asked after every 256 lines and
  // stops the copy when it says no. Failed when the file cannot
  // be made or written; after Failed and Stopped the partial file is deleted.
  // A read error in source ends the copy there.
  enum class TResult { Done, Failed, Stopped };
  TResult Create(const std::string& name, TTextLines& source, std::uint8_t shift,
                 const std::function<bool()>& goOn = nullptr);
  // Reads count records from record first into out (count * 256 bytes);
  // returns the number of whole records read (fewer at the end of the copy).
  std::int64_t Read(std::int64_t first, std::int64_t count, unsigned char* out) const;

  // Closes and deletes the file (as the destructor does); LineCount is 0 after.
  void Delete();

  const std::string& Name() const { return name_; }
  std::int64_t LineCount = 0;

 private:
  platform::UniqueFd fd_;
  std::string name_;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
};
