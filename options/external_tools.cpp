#include "options/external_tools.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/program_state.h"
#include "tv/file_path.h"
#include "tv/message_box.h"
#include "tv/program.h"
#include "tv/screen.h"

namespace {

using platform::StartError;

// The current directory, kept and entered again around a child program.
class DirectoryKept {
 public:
  DirectoryKept() : dir_(std::filesystem::current_path(error_)) {}
  ~DirectoryKept() {
    std::error_code ignored;
    if (!error_) std::filesystem::current_path(dir_, ignored);
  }
  DirectoryKept(const DirectoryKept&) = delete;
  DirectoryKept& operator=(const DirectoryKept&) = delete;

 private:
  std::error_code error_;
  std::filesystem::path dir_;
};

// A file the tool search accepts: there, and not a directory.
bool ToolFileThere(const std::string& name) {
  struct stat st {};
  return stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

void ShowToolError(const char* text, const std::string& fileName, TChildHost& host) {
  host.ShowErrorLines(CentredLines({text, "", fileName}));
}

// A file name as one word of the interpreter's command line: as it is when
// every character is plain, else in single quotes, a quote inside written
// '\''. "./list.sh" stays, "./my tool.sh" becomes "'./my tool.sh'".
std::string ShellWord(const std::string& name) {
  auto plain = [](unsigned char c) {
    return std::isalnum(c) || (c != 0 && std::strchr("_./+-,:@%", c) != nullptr);
  };
  if (!name.empty() && std::all_of(name.begin(), name.end(), plain)) return name;
  std::string word = "'";
  for (char c : name) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

const char* StartErrorText(StartError error) {
  switch (error) {
    case StartError::None:
      return nullptr;
    case StartError::NotFound:
      return "Can`t find";
    case StartError::NoMemory:
      return "Not enough memory to run";
    case StartError::Other:
      break;
  }
  return "Error running";
}

}  // namespace

StartError ExecProgram(const std::string& path, const std::vector<std::string>& params,
                       TChildHost& host) {
  platform::Screen* screen = TScreen::Device();
  if (screen != nullptr) screen->SuspendForChild();
  platform::WriteToTerminal(std::string(kShellMessage) + "\r\n");
  platform::ChildResult result =
      platform::RunChild(path, params, [&host] { return host.WhileChildRuns(); });
  if (screen != nullptr) screen->Resume();
  host.ChildEnded();
  if (TProgram::Application != nullptr) TProgram::Application->Redraw();
  return result.Error;
}

StartError RunProgram(const std::string& path, const std::vector<std::string>& params,
                      TChildHost& host) {
  host.DisposeClipboard();
  StartError error = ExecProgram(path, params, host);
  host.CreateClipboard();
  return error;
}

void RunShell(TChildHost& host) {
  DirectoryKept kept;
  RunProgram(platform::CommandInterpreter(), {}, host);
}

std::string ToolDirectory(const std::string& fileName) {
  std::string dir = SplitPath(fileName).Dir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

void RunTool(std::size_t n, TChildHost& host) {
  if (n >= Config.Tools.size()) return;
  const TToolEntry& tool = Config.Tools[n];
  if (tool.Name.Str().empty()) return;
  const std::string fileName = tool.FileName.Str();
  TPathParts parts = SplitPath(fileName);
  std::string dir = ToolDirectory(fileName);
  std::string file = parts.Name + parts.Ext;

  DirectoryKept kept;
  if ((!dir.empty() && chdir(dir.c_str()) != 0) || !ToolFileThere(file)) {
    ShowToolError("Can`t find", fileName, host);
    return;
  }
  // The interpreter would look for a bare name on PATH, and a relative
  // directory is the current one by now: the file is named from here, as
  // one word, so that the file found is the file run.
  std::string command = ShellWord(fileName.starts_with('/') ? fileName : "./" + file);
  StartError error = RunProgram(platform::CommandInterpreter(), {"-c", command}, host);
  if (const char* text = StartErrorText(error)) ShowToolError(text, fileName, host);
}
