// The exchange's side of one operator session: reads commands from the
// console's events, echoes, answers, runs the log-on dialogue and the test
// commands, and queues everything it sends. Pure: time comes from the caller.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "answer_back_check.h"
#include "command_parser.h"
#include "input_filter.h"
#include "line_reader.h"
#include "output_queue.h"
#include "sim_options.h"

namespace s12sim {

constexpr std::size_t kLineLength = 160;
constexpr std::int64_t kAnswerBackTimeoutNs = 3000000000LL;

using LocalTimeSource = std::tm (*)();

class Session {
 public:
  // The session keeps references to options and output; both must outlive it.
  Session(const SimOptions& options, OutputQueue& output, LocalTimeSource localTime);

  void Receive(const InputEvent& event, std::int64_t nowNs);
  // A break on the line (or its stand-in): ask for the password.
  void Break();
  // Ends an answer-back check whose time is up.
  void Tick(std::int64_t nowNs);
  // Nanoseconds until Tick has something to do; -1 for never.
  std::int64_t WaitNs(std::int64_t nowNs) const;
  // The console went away: forget the half-read line and any dialogue.
  void Reset();

  // The bytes received since the last call, as they go to the receive log:
  // the characters of a password appear as "<password>".
  std::string TakeReceivedLog();
  // Status messages for the operator of the simulator, one per entry.
  std::vector<std::string> TakeNotes();

 private:
  enum class Mode { Command, Password, AnswerBack };

  void ReceiveData(std::uint8_t byte, std::int64_t nowNs);
  void ReadPasswordByte(std::uint8_t byte);
  void ReadAnswerBackByte(std::uint8_t byte);
  void Execute(const InputLine& line, std::int64_t nowNs);
  // Runs MM, BREAK, ENQ, VT100, STREAM, CAN or PROMPT; false for any other name.
  bool ExecuteTestCommand(const ParsedCommand& command, std::int64_t nowNs);
  void CheckPassword(const std::string& text);
  void Send(std::string bytes, bool paced = false);
  void Answer(const std::string& text);  // the text, then ETX or the armed prompt
  void Note(std::string text);

  const SimOptions& options_;
  OutputQueue& output_;
  LocalTimeSource localTime_;
  LineReader reader_{kLineLength};
  Mode mode_ = Mode::Command;
  AnswerBackCheck answerBack_;
  std::int64_t answerBackDeadlineNs_ = 0;
  bool promptArmed_ = false;
  unsigned jobNumber_ = 0;
  std::string receivedLog_;
  std::vector<std::string> notes_;
};

}  // namespace s12sim
