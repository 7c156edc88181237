// The log file as written: opened for appending or anew, and written in
// pieces that reach the system before each write returns, so a crash of the
// console loses nothing already logged.
#pragma once
#include <string>
#include <string_view>

#include "platform/plain_file.h"

class TLogOutput {
 public:
  enum class OpenMode {
    Append,  // keep the contents and write after them; create a missing file
    Anew,    // create the file, emptying an existing one
  };

  // Closes the file open before. False when the file cannot be opened or is
  // no plain file.
  bool Open(const std::string& path, OpenMode mode);
  bool IsOpen() const { return file_ != nullptr; }
  // Writes bytes to the file in one write of the system (more only when the
  // system takes them in parts). False on any error (and when closed); the
  // file stays open and the caller decides.
  bool Write(std::string_view bytes);
  // Closes the file; errors are discarded.
  void Close() { file_.reset(); }
  // True while path still names the open file (false when closed).
  bool NamedBy(const std::string& path) const;

 private:
  platform::PlainStream file_;
};
