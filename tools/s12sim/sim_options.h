// The simulator's command-line options: their values, the parser that fills
// them and the help text that explains every option and test command.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace s12sim {

struct SimOptions {
  std::string Device;       // serve this device instead of a new pseudo-terminal
  std::string LinkPath;     // symbolic link to the slave side, made at start, removed at exit
  std::string LogPath;      // every byte received is appended here
  std::string SentLogPath;  // every byte sent is appended here
  std::string Password = "S12PASS";
  std::string ExchangeName = "S12-SIM";
  std::string Prompt = "S12>";
  std::string StreamPath;  // file sent once after the console connects
  long Rate = 0;           // bytes per second for streamed output; 0 = as fast as the line takes it
  long StreamDelayMs = -1;  // -1: start the file stream on the first byte received
  bool Echo = true;
  bool XonXoff = false;
  bool Quiet = false;
  bool StdinQuit = false;
  bool Help = false;
  bool Version = false;
};

struct OptionsResult {
  std::optional<SimOptions> Options;  // empty on an error
  std::string Error;                  // what was wrong, for the user
};

OptionsResult ParseOptions(const std::vector<std::string>& args);
const char* HelpText();

}  // namespace s12sim
