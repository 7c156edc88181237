// File names between the disk and the program. The disk keeps names in
// UTF-8; inside the program every text, file names among them, is CP437.
// A name whose characters CP437 can all show is shown and typed as those
// characters; any other name (characters CP437 lacks, bytes that are no
// UTF-8) keeps its bytes unchanged, so that it still opens. Paths are
// converted one component at a time.
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The program's form of a name or path read from the disk: "Jürgen.LOG" in
// UTF-8 becomes "J\x81rgen.LOG"; a name CP437 cannot show whole comes back
// as it is.
std::string ProgramName(std::string_view diskName);

// The UTF-8 form of a CP437 text: what a name typed in the program is
// called on the disk when it names a new file.
std::string Utf8Name(std::string_view programName);

// The disk's form of a path in the program's form, for handing to the
// system. A component beyond ASCII stands for its UTF-8 form or for a name
// of its very bytes: it takes the one that exists, the UTF-8 form when both
// or neither do.
std::string DiskPath(std::string_view programPath);

}  // namespace platform
