// TBatchFile: one open batch file, read line by line as a DOS text file.
// Lines end at CR LF, LF or a lone CR; a line longer than 255 characters
// keeps its first 255 (the rest of it is skipped); a Ctrl-Z (1Ah) ends the
// file. Only plain files are opened, so a pipe or device never stops the
// console while it reads.
#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

class TBatchFile {
 public:
  static constexpr std::size_t kLineMax = 255;

  // Closes any file open, then opens name; false when it is no plain file or
  // cannot be opened for reading.
  bool Open(const std::string& name);
  // Errors on closing are of no interest to a reader.
  void Close() { file_.reset(); }
  bool IsOpen() const { return file_ != nullptr; }
  // True when no further line can be read: closed, at the end of the file,
  // or at a Ctrl-Z.
  bool AtEnd();
  // The next line into line; false on a read error (line is then empty).
  bool ReadLine(std::string& line);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  // The next byte, or EOF at the end, at a Ctrl-Z and on an error.
  int Next();

  std::unique_ptr<std::FILE, Closer> file_;
};
