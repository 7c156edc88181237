// s12sim: plays an S12 exchange's operator port on a pseudo-terminal (or a
// device) for the console to talk to. See --help.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "byte_log.h"
#include "link_file.h"
#include "pty_port.h"
#include "signals.h"
#include "sim_loop.h"
#include "sim_options.h"

namespace s12sim {
namespace {

constexpr std::size_t kMaxStreamFile = 64u << 20;

// The file's bytes; false when it is unreadable or longer than
// kMaxStreamFile (a device without end is not read for ever).
bool ReadStreamFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // Asks for one byte more than the limit, so a file of exactly 64 MiB passes while a longer one
  // shows itself by a count of 67108865.
  bytes.resize(kMaxStreamFile + 1);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  // Reaching the end early sets the stream's eof and fail bits but not bad, so a short file counts
  // as success.
  return !file.bad() && bytes.size() <= kMaxStreamFile;
}

std::optional<LinePort> OpenLine(const SimOptions& options, std::string& error) {
  if (options.Device.empty()) return LinePort::OpenPty(error);
  return LinePort::OpenDevice(options.Device, error);
}

// Returns 2 for wrong options, 1 when the setup fails, 0 after the help or version text, and
// otherwise the simulator's own result.
int Main(const std::vector<std::string>& args) {
  const OptionsResult parsed = ParseOptions(args);
  if (!parsed.Options) {
    std::cerr << "s12sim: " << parsed.Error << " (see --help)\n";
    return 2;
  }
  const SimOptions& options = *parsed.Options;
  if (options.Help) {
    std::cout << HelpText();
    return 0;
  }
  if (options.Version) {
    std::cout << "s12sim " << S12SIM_VERSION << '\n';
    return 0;
  }
  const sigset_t waitMask = InstallSignals();
  ByteLog receivedLog;
  ByteLog sentLog;
  // From here on each setup step runs only while error is empty, so the first failure is the one
  // reported and nothing after it is opened.
  std::string error = receivedLog.Open(options.LogPath);
  if (error.empty()) error = sentLog.Open(options.SentLogPath);
  std::string streamBytes;
  if (error.empty() && !options.StreamPath.empty() &&
      !ReadStreamFile(options.StreamPath, streamBytes)) {
    error = options.StreamPath + ": unreadable or larger than 64 MiB";
  }
  // A failed open must leave its reason in error: the code below tests only error, not port,
  // before it uses the port.
  std::optional<LinePort> port = error.empty() ? OpenLine(options, error) : std::nullopt;
  // Declared after port and so destroyed before it: the link is removed while the line it names is
  // still open.
  LinkFile link;
  if (error.empty() && !options.LinkPath.empty()) {
    error = link.Create(options.LinkPath, port->PeerPath());
  }
  if (!error.empty()) {
    std::cerr << "s12sim: " << error << '\n';
    return 1;
  }
  // The flush matters: a program reading this output through a pipe gets the path before Run
  // starts.
  std::cout << port->PeerPath() << std::endl;
  Simulator simulator(options, *port, receivedLog, sentLog, std::move(streamBytes), waitMask);
  return simulator.Run();
}

}  // namespace
}  // namespace s12sim

int main(int argc, char** argv) {
  return s12sim::Main(std::vector<std::string>(argv + 1, argv + argc));
}
