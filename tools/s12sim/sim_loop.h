// The simulator's main loop: one wait over the line (and stdin with
// --stdin-quit) that feeds the session, writes what it queued and follows
// the console opening and closing the line.
#pragma once
#include <signal.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "byte_log.h"
#include "input_filter.h"
#include "output_queue.h"
#include "pty_port.h"
#include "session.h"
#include "sim_options.h"

namespace s12sim {

class Simulator {
 public:
  // Keeps references to options, port and logs; all must outlive it.
  // streamBytes: the --stream file's contents (empty for none).
  Simulator(const SimOptions& options, LinePort& port, ByteLog& receivedLog, ByteLog& sentLog,
            std::string streamBytes, const sigset_t& waitMask);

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

}  // namespace s12sim
