/*
 * Keeps one stream for the log and reports failures as false. Opening always gives up the earlier
 * stream first, so after a failed Open nothing is open.
 */
#include "logging/log_output.h"

#include <cstdio>

#include "platform/directory.h"
#include "platform/plain_file.h"

namespace {

platform::PlainAccess Access(TLogOutput::OpenMode mode) {
  return mode == TLogOutput::OpenMode::Append ? platform::PlainAccess::Append
                                              : platform::PlainAccess::Truncate;
}

}  // namespace

bool TLogOutput::Open(const std::string& path, OpenMode mode) {
  Close();
  file_ = platform::OpenPlainStream(path, Access(mode));
  // Unbuffered: each Write is one write of the system.
  if (IsOpen()) std::setvbuf(file_.get(), nullptr, _IONBF, 0);
  return IsOpen();
}

bool TLogOutput::Write(std::string_view bytes) {
  if (!IsOpen()) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
  // The flush comes first in the condition so that it runs even after a short fwrite; success
  // needs both.
  return std::fflush(file_.get()) == 0 && written;
}

bool TLogOutput::NamedBy(const std::string& path) const {
  // IsOpen must be tested first, because fileno needs a valid stream.
  return IsOpen() && platform::NamesOpenFile(path, fileno(file_.get()));
}
