// A binary log that every chunk is appended to at once, without buffering,
// so a test reading the file sees every byte written so far.
#pragma once
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace s12sim {

class ByteLog {
 public:
  // An empty path gives a log that writes nothing. Returns "" or the reason.
  std::string Open(const std::string& path);
  // Writes all bytes; a failing log is switched off (a log never stops the line).
  void Append(std::string_view bytes);

 private:
  UniqueFd fd_;
};

}  // namespace s12sim
