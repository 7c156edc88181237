// Reading an untrusted text file line by line, the way the look-ups and the
// viewer read theirs: a line ends at a line feed, one carriage return before
// it is dropped, a last line without a line feed counts when it is not
// empty, and a line keeps at most 255 characters (the rest is skipped).
// Every other byte is kept as it is.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/unique_fd.h"

inline constexpr std::size_t kTextLineMax = 255;

class TTextLines {
 public:
  // Opens path when it is a plain file (never waiting on a FIFO or device).
  explicit TTextLines(const std::string& path);
  bool IsOpen() const { return fd_.Get() >= 0; }
  // The next line into line; false at the end of the file or after a read error.
  bool Next(std::string& line);
  // The same into out, which holds kTextLineMax characters; length is set to
  // the line's.
  bool Next(char* out, std::size_t& length);
  // True when a read failed.
  bool Failed() const { return failed_; }
  // Starts again at the beginning of the file.
  void Rewind();
  // The number of lines Next gives from the start, read through once;
  // starts again at the beginning afterwards. goOn, when given, is asked
  // after every block read; nullopt when it says no.
  std::optional<std::int64_t> CountLines(const std::function<bool()>& goOn = nullptr);

 private:
  bool Fill();
  platform::UniqueFd fd_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0, end_ = 0;
  bool failed_ = false;
};
