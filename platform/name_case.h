// Names typed in any case, found the way a DOS disk found them: a batch file
// names the files it calls in whatever case the operator wrote, and the disk
// may hold them in another.
#pragma once
#include <string>

namespace platform {

// The existing file or directory that path (program form) stands for: path
// itself when it exists; else its upper-case form (a to z); else the path
// whose every component is the first entry of its directory, in byte order,
// that equals it without regard to case (a to z). path itself when none of
// these exists.
std::string ExistingNameAnyCase(const std::string& path);

}  // namespace platform
