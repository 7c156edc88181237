// The symbolic link that names the simulator's line for the console
// (for example KORVELT_COM2=/tmp/s12sim.line).
#pragma once
#include <string>

namespace s12sim {

class LinkFile {
 public:
  LinkFile() = default;
  LinkFile(const LinkFile&) = delete;
  LinkFile& operator=(const LinkFile&) = delete;
  // Removes the link if it still points at the target it was made for.
  ~LinkFile();

  // Makes path a symbolic link to target. An old symbolic link there is
  // replaced; any other file is left alone and the call fails. Returns ""
  // on success, else the reason.
  std::string Create(const std::string& path, const std::string& target);

 private:
  std::string path_;
  std::string target_;
};

}  // namespace s12sim
