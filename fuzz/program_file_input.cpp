/*
 * Runs a loader on input bytes through a real file: the process moves into a temporary directory,
 * writes the file, calls the loader and moves back. Any step that is checked and fails aborts. The
 * working directory belongs to the whole process, so calls must not overlap.
 */
#include "fuzz/program_file_input.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// Made once and kept to the end, so that the exit handler can still remove it.
const std::string& PrivateDirectory() {
  static const std::string& path = *new std::string([] {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvelt-fuzz-XXXXXX").string();
    Check(mkdtemp(pattern.data()) != nullptr);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(PrivateDirectory(), ignored);
    });
    return pattern;
  }());
  return path;
}

}  // namespace

void LoadProgramFile(const char* name, const std::uint8_t* data, std::size_t size,
                     const std::function<void()>& load) {
  const int previous = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Check(previous >= 0 && chdir(PrivateDirectory().c_str()) == 0);
  std::FILE* file = std::fopen(name, "wb");
  // An empty input skips fwrite, since data may then be null, and still leaves an empty file.
  Check(file != nullptr && (size == 0 || std::fwrite(data, 1, size, file) == size));
  std::fclose(file);
  load();
  Check(fchdir(previous) == 0);
  close(previous);
}
