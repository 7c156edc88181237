// s12sim: plays an S12 exchange's operator port on a pseudo-terminal (or a
// device) for the console to talk to. See --help.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

#include "byte_log.h"
#include "input_filter.h"
#include "link_file.h"
#include "output_queue.h"
#include "pty_port.h"
#include "session.h"
#include "sim_options.h"

namespace s12sim {
namespace {

constexpr std::int64_t kMillisecondNs = 1000000;
constexpr std::int64_t kPeerProbeNs = 50 * kMillisecondNs;  // how often to look for a new console
constexpr std::size_t kMaxStreamFile = 64u << 20;
constexpr int kReadsPerPass = 16;  // then the loop writes again, so echo keeps up

volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_break = 0;

void OnStop(int) { g_stop = 1; }
void OnBreak(int) { g_break = 1; }

// Installs the handlers and blocks their signals outside the wait: the loop
// waits with ppoll and the mask returned here, so a signal that comes while
// the loop is busy ends the next wait at once instead of being missed.
sigset_t InstallSignals() {
  sigset_t handled;
  sigemptyset(&handled);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGUSR1}) sigaddset(&handled, signal);
  sigset_t waitMask;
  sigprocmask(SIG_BLOCK, &handled, &waitMask);
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnStop;  // no SA_RESTART: the wait returns at once
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  action.sa_handler = OnBreak;
  sigaction(SIGUSR1, &action, nullptr);
  action.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &action, nullptr);
  return waitMask;
}

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm result{};
  localtime_r(&now, &result);
  return result;
}

// The file's bytes, at most kMaxStreamFile of them; false when unreadable or larger.
bool ReadStreamFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad() && bytes.size() <= kMaxStreamFile;
}

class Simulator {
 public:
  Simulator(const SimOptions& options, LinePort& port, ByteLog& receivedLog, ByteLog& sentLog,
            std::string streamBytes, const sigset_t& waitMask)
      : options_(options),
        port_(port),
        receivedLog_(receivedLog),
        sentLog_(sentLog),
        streamBytes_(std::move(streamBytes)),
        output_(options.Rate),
        session_(options, output_, LocalNow),
        filter_(port.MarksBreaks(), options.XonXoff),
        waitMask_(waitMask) {}

  // Serves the line until a stop signal, the end of stdin (with --stdin-quit)
  // or a failing line; returns the exit status.
  int Run();

 private:
  void Connect(std::int64_t nowNs);
  void Disconnect();
  void StartStreamWhenDue(std::int64_t nowNs);
  bool WriteReady(std::int64_t nowNs);  // true when the line is full
  bool ReadLine(std::int64_t nowNs);    // false when the line failed
  // How long the wait may last; nullopt for no limit.
  std::optional<timespec> Timeout(std::int64_t nowNs) const;
  void PrintNotes();

  const SimOptions& options_;
  LinePort& port_;
  ByteLog& receivedLog_;
  ByteLog& sentLog_;
  std::string streamBytes_;
  OutputQueue output_;
  Session session_;
  InputFilter filter_;
  bool connected_ = false;
  std::int64_t connectedAtNs_ = 0;
  bool byteReceived_ = false;
  bool streamStarted_ = false;
  std::vector<InputEvent> events_;
  sigset_t waitMask_;
};

void Simulator::Connect(std::int64_t nowNs) {
  connected_ = true;
  connectedAtNs_ = nowNs;
  if (!options_.Quiet) std::cerr << "s12sim: the console opened the line\n";
}

void Simulator::Disconnect() {
  connected_ = false;
  output_.Clear();
  output_.SetPaused(false);
  session_.Reset();
  if (!options_.Quiet) std::cerr << "s12sim: the console closed the line\n";
}

void Simulator::StartStreamWhenDue(std::int64_t nowNs) {
  if (streamStarted_ || streamBytes_.empty() || !connected_) return;
  const bool due = options_.StreamDelayMs < 0
                       ? byteReceived_
                       : nowNs >= connectedAtNs_ + options_.StreamDelayMs * kMillisecondNs;
  if (!due) return;
  streamStarted_ = true;
  output_.Append(streamBytes_, true);
}

bool Simulator::WriteReady(std::int64_t nowNs) {
  while (connected_) {
    const std::string_view ready = output_.Ready(nowNs);
    if (ready.empty()) return false;
    const IoResult result = port_.Write(ready);
    if (result.Status == IoStatus::Again) return true;
    if (result.Status != IoStatus::Done) {
      Disconnect();
      return false;
    }
    sentLog_.Append(ready.substr(0, result.Count));
    output_.Consume(result.Count, nowNs);
  }
  return false;
}

bool Simulator::ReadLine(std::int64_t nowNs) {
  std::uint8_t buffer[4096];
  for (int pass = 0; pass < kReadsPerPass; ++pass) {
    const IoResult result = port_.Read(buffer, sizeof buffer);
    if (result.Status == IoStatus::Again) return true;
    if (result.Status == IoStatus::HungUp) {
      Disconnect();
      return true;
    }
    if (result.Status == IoStatus::Failed) return false;
    byteReceived_ = true;
    events_.clear();
    filter_.Feed(buffer, result.Count, events_);
    for (const InputEvent& event : events_) session_.Receive(event, nowNs);
    receivedLog_.Append(session_.TakeReceivedLog());
  }
  return true;
}

std::optional<timespec> Simulator::Timeout(std::int64_t nowNs) const {
  std::int64_t waitNs = connected_ ? -1 : kPeerProbeNs;
  auto consider = [&waitNs](std::int64_t candidate) {
    if (candidate >= 0 && (waitNs < 0 || candidate < waitNs)) waitNs = candidate;
  };
  if (connected_) consider(output_.WaitNs(nowNs));
  consider(session_.WaitNs(nowNs));
  if (connected_ && !streamStarted_ && !streamBytes_.empty() && options_.StreamDelayMs >= 0) {
    consider(std::max<std::int64_t>(
        0, connectedAtNs_ + options_.StreamDelayMs * kMillisecondNs - nowNs));
  }
  if (waitNs < 0) return std::nullopt;
  return timespec{static_cast<time_t>(waitNs / 1000000000), static_cast<long>(waitNs % 1000000000)};
}

void Simulator::PrintNotes() {
  for (const std::string& note : session_.TakeNotes()) {
    if (!options_.Quiet) std::cerr << "s12sim: " << note << '\n';
  }
}

// Reads what stdin has; true at its end.
bool StdinEnded() {
  char scratch[256];
  return ::read(STDIN_FILENO, scratch, sizeof scratch) <= 0;
}

int Simulator::Run() {
  if (port_.PeerPresent()) Connect(NowNs());
  while (g_stop == 0) {
    std::int64_t nowNs = NowNs();
    if (g_break != 0) {
      g_break = 0;
      session_.Break();
    }
    session_.Tick(nowNs);
    StartStreamWhenDue(nowNs);
    PrintNotes();
    const bool lineFull = WriteReady(nowNs);

    // A hung-up master polls as ready for ever, so without a console the
    // line is left out of the wait and probed on a timer instead.
    pollfd fds[2] = {{connected_ ? port_.Fd() : -1, 0, 0}, {STDIN_FILENO, POLLIN, 0}};
    fds[0].events = static_cast<short>(POLLIN | (lineFull ? POLLOUT : 0));
    const nfds_t count = options_.StdinQuit ? 2 : 1;
    const std::optional<timespec> timeout = Timeout(nowNs);
    if (::ppoll(fds, count, timeout ? &*timeout : nullptr, &waitMask_) < 0) continue;  // a signal

    nowNs = NowNs();
    if (options_.StdinQuit && (fds[1].revents & (POLLIN | POLLHUP)) != 0 && StdinEnded()) return 0;
    if (!connected_ && port_.PeerPresent()) Connect(nowNs);
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !ReadLine(nowNs)) {
      std::cerr << "s12sim: reading the line failed\n";
      return 1;
    }
  }
  return 0;
}

std::optional<LinePort> OpenLine(const SimOptions& options, std::string& error) {
  if (options.Device.empty()) return LinePort::OpenPty(error);
  return LinePort::OpenDevice(options.Device, error);
}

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
  const sigset_t waitMask = InstallSignals();
  ByteLog receivedLog;
  ByteLog sentLog;
  std::string error = receivedLog.Open(options.LogPath);
  if (error.empty()) error = sentLog.Open(options.SentLogPath);
  std::string streamBytes;
  if (error.empty() && !options.StreamPath.empty() &&
      !ReadStreamFile(options.StreamPath, streamBytes)) {
    error = options.StreamPath + ": unreadable or larger than 64 MiB";
  }
  std::optional<LinePort> port = error.empty() ? OpenLine(options, error) : std::nullopt;
  LinkFile link;
  if (error.empty() && !options.LinkPath.empty())
    error = link.Create(options.LinkPath, port->PeerPath());
  if (!error.empty()) {
    std::cerr << "s12sim: " << error << '\n';
    return 1;
  }
  std::cout << port->PeerPath() << std::endl;
  Simulator simulator(options, *port, receivedLog, sentLog, std::move(streamBytes), waitMask);
  return simulator.Run();
}

}  // namespace
}  // namespace s12sim

int main(int argc, char** argv) {
  return s12sim::Main(std::vector<std::string>(argv + 1, argv + argc));
}
