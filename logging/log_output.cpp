#include "logging/log_output.h"

#include "platform/directory.h"

namespace {

// "e": the descriptor is not handed to the programs the console starts.
const char* ModeText(TLogOutput::OpenMode mode) {
  return mode == TLogOutput::OpenMode::Append ? "abe" : "wbe";
}

}  // namespace

bool TLogOutput::Open(const std::string& path, OpenMode mode) {
  Close();
  file_.reset(std::fopen(path.c_str(), ModeText(mode)));
  return IsOpen();
}

bool TLogOutput::Write(std::string_view bytes) {
  if (!IsOpen()) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
  return std::fflush(file_.get()) == 0 && written;
}

bool TLogOutput::NamedBy(const std::string& path) const {
  return IsOpen() && platform::NamesOpenFile(path, fileno(file_.get()));
}
