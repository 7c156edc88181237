/*
 * Runs the simulator in one thread around a single ppoll. Each pass first handles a requested
 * break, the timers and a due stream, then writes what is queued, waits, and reads. Received bytes
 * go through filter_ as events to session_, whose replies land in output_ and are written in the
 * next pass. Connect and Disconnect follow the console; a disconnect drops queued output and any
 * dialogue while the program keeps running.
 */
#include "sim_loop.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>

#include "signals.h"

namespace s12sim {
namespace {

constexpr std::int64_t kMillisecondNs = 1000000;
constexpr std::int64_t kPeerProbeNs = 50 * kMillisecondNs;  // how often to look for a new console
// 16 reads of 4096 bytes let in at most 65536 bytes before the next write.
constexpr int kReadsPerPass = 16;  // then the loop writes again, so echo keeps up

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

// Reads what stdin has; true at its end.
bool StdinEnded() {
  char scratch[256];
  // This read may block, so call it only when the poll has reported stdin ready. A failed read
  // counts as the end.
  return ::read(STDIN_FILENO, scratch, sizeof scratch) <= 0;
}

}  // namespace

Simulator::Simulator(const SimOptions& options, LinePort& port, ByteLog& receivedLog,
                     ByteLog& sentLog, std::string streamBytes, const sigset_t& waitMask)
    : options_(options),
      port_(port),
      receivedLog_(receivedLog),
      sentLog_(sentLog),
      streamBytes_(std::move(streamBytes)),
      output_(options.Rate),
      session_(options, output_, LocalNow),
      filter_(port.MarksBreaks(), options.XonXoff),
      waitMask_(waitMask) {}

void Simulator::Connect(std::int64_t nowNs) {
  connected_ = true;
  connectedAtNs_ = nowNs;
  if (!options_.Quiet) std::cerr << "s12sim: the console opened the line\n";
}

void Simulator::Disconnect() {
  connected_ = false;
  output_.Clear();
  // The console that sent XOFF is gone and can no longer send XON, so a pause left on would hold
  // back output to the next one.
  output_.SetPaused(false);
  session_.Reset();
  if (!options_.Quiet) std::cerr << "s12sim: the console closed the line\n";
}

void Simulator::StartStreamWhenDue(std::int64_t nowNs) {
  // streamStarted_ is never cleared, so a console that reconnects does not get the stream again.
  if (streamStarted_ || streamBytes_.empty() || !connected_) return;
  // A negative delay means start on the first byte received. A delay of 200 makes the stream due
  // 200000000 ns after Connect.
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
    // A write may take only part of the bytes: with 100 ready and 60 taken, 60 are logged and
    // consumed, and the loop then asks for the rest.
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
      // A hang-up is the console leaving, not a failure: true keeps Run going, and the timed probe
      // looks for the next console.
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
  // A negative value stands for no limit, and consider keeps the smallest of the others. With
  // 2500000000 ns left for the answer-back and 3000000000 until the stream, the result is 2 s and
  // 500000000 ns.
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

int Simulator::Run() {
  if (port_.PeerPresent()) Connect(NowNs());
  while (!StopRequested()) {
    std::int64_t nowNs = NowNs();
    if (TakeBreakRequest()) session_.Break();
    session_.Tick(nowNs);
    StartStreamWhenDue(nowNs);
    PrintNotes();
    const bool lineFull = WriteReady(nowNs);

    // A hung-up master polls as ready for ever, so without a console the
    // line is left out of the wait and probed on a timer instead.
    pollfd fds[2] = {{connected_ ? port_.Fd() : -1, 0, 0}, {STDIN_FILENO, POLLIN, 0}};
    // POLLOUT is asked for only when the last write found the line full; a line with room would
    // otherwise end each wait at once.
    fds[0].events = static_cast<short>(POLLIN | (lineFull ? POLLOUT : 0));
    const nfds_t count = options_.StdinQuit ? 2 : 1;
    const std::optional<timespec> timeout = Timeout(nowNs);
    // ppoll swaps the mask in atomically. After a failure revents holds no result to act on, so
    // the pass starts over and checks the signal flags.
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

}  // namespace s12sim
