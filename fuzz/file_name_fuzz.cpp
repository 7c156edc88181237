// Arbitrary bytes as a name read from the disk: the program's form of the
// name must lead back to the very bytes, both by its UTF-8 form and by the
// disk path chosen for it while a file of that name exists.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/file_name.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

const std::string& Dir() {
  static const std::string dir = [] {
    char name[] = "/tmp/korvelt-name-fuzz-XXXXXX";
    Check(mkdtemp(name) != nullptr);
    return std::string(name);
  }();
  return dir;
}

// A name the system takes as one entry of a directory.
bool IsEntryName(const std::string& name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string disk(reinterpret_cast<const char*>(data), size);
  const std::string program = platform::ProgramName(disk);
  // Component by component: the same bytes, or bytes whose UTF-8 form they are.
  std::size_t d = 0, p = 0;
  while (true) {
    std::size_t dEnd = disk.find('/', d), pEnd = program.find('/', p);
    std::string_view dPart = std::string_view(disk).substr(d, dEnd - d);
    std::string_view pPart = std::string_view(program).substr(p, pEnd - p);
    Check(pPart == dPart || platform::Utf8Name(pPart) == dPart);
    Check((dEnd == std::string::npos) == (pEnd == std::string::npos));
    if (dEnd == std::string::npos) break;
    d = dEnd + 1;
    p = pEnd + 1;
  }
  if (!IsEntryName(disk)) return 0;
  const std::string path = Dir() + "/" + disk;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return 0;
  close(fd);
  Check(platform::DiskPath(Dir() + "/" + program) == path);
  unlink(path.c_str());
  return 0;
}
