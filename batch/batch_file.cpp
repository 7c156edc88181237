/*
 * Reads a text file line by line through one-character lookahead. Ctrl+Z counts as the end of the
 * file, and lines may end in LF, CR or CR LF.
 */
#include "batch/batch_file.h"

#include <optional>

#include "platform/directory.h"
#include "platform/file_name.h"

namespace {

constexpr int kCtrlZ = 0x1A;

}  // namespace

bool TBatchFile::Open(const std::string& name) {
  Close();
  std::optional<platform::DirEntry> entry = platform::StatPath(name);
  // Directories and devices are refused before anything is opened.
  if (!entry || !entry->isRegular) return false;
  file_.reset(std::fopen(platform::DiskPath(name).c_str(), "rbe"));
  return file_ != nullptr;
}

int TBatchFile::Next() {
  int c = std::getc(file_.get());
  if (c != kCtrlZ) return c;
  // Put back so that every later read stops at the same place.
  std::ungetc(c, file_.get());
  return EOF;
}

bool TBatchFile::AtEnd() {
  if (!file_) return true;
  int c = Next();
  if (c == EOF) return true;
  std::ungetc(c, file_.get());
  return false;
}

bool TBatchFile::ReadLine(std::string& line) {
  line.clear();
  if (!file_) return false;
  int c;
  while ((c = Next()) != EOF && c != '\n' && c != '\r') {
    // Characters beyond kLineMax are dropped but still read, so the rest of a long line does not
    // turn up as the next one.
    if (line.size() < kLineMax) line.push_back(static_cast<char>(c));
  }
  if (c == '\r') {
    // The LF of a CR LF pair is swallowed here, so "A", CR, LF, "B" gives two lines with no empty
    // one between; any other character is put back.
    int after = Next();
    if (after != '\n' && after != EOF) std::ungetc(after, file_.get());
  }
  if (std::ferror(file_.get()) == 0) return true;
  line.clear();
  return false;
}
