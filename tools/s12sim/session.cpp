/*
 * Plays the exchange's side of the dialogue as a state machine with three modes: reading commands,
 * reading a password and checking an answer-back. Receive takes one event at a time, and mode_
 * decides how a data byte is read. Replies go to output_ through Send, while receivedLog_ and
 * notes_ collect until the caller takes them. The caller must also call Tick, as a silent console
 * would otherwise leave the answer-back check open.
 */
#include "session.h"

#include <utility>

#include "answers.h"
#include "stream_lines.h"
#include "vt100_demo.h"

namespace s12sim {
namespace {
constexpr char kEtx = '\x03';
constexpr char kCan = '\x18';
constexpr const char* kEnquiry = "\x1b\x05";
// The request ends with ETX, as every answer does: the exchange is ready
// for the password, so a batch log-on can send it.
constexpr const char* kPasswordRequest = "\r\nPASSWORD:\x03";

// The LINES parameter of STREAM when it is a number from 1 to the most
// lines of a stream; 0 otherwise.
std::size_t StreamLineCount(const ParsedCommand& command) {
  const std::optional<std::string> lines = ParamValue(command, "LINES");
  // At most six digits pass, so stoul can neither overflow nor throw. LINES=250 gives 250; LINES=0
  // gives 0 and is refused by the caller like a missing value.
  if (command.Malformed || !lines || lines->empty() || lines->size() > 6 ||
      lines->find_first_not_of("0123456789") != std::string::npos) {
    return 0;
  }
  const auto count = static_cast<std::size_t>(std::stoul(*lines));
  return count <= kMaxStreamLines ? count : 0;
}
}  // namespace

Session::Session(const SimOptions& options, OutputQueue& output, LocalTimeSource localTime)
    : options_(options), output_(output), localTime_(localTime) {}

void Session::Receive(const InputEvent& event, std::int64_t nowNs) {
  switch (event.Kind) {
    case InputKind::Xoff:
    case InputKind::Xon:
      // Flow control bypasses mode_, so these bytes are logged here and take effect even during a
      // password.
      receivedLog_.push_back(static_cast<char>(event.Byte));
      output_.SetPaused(event.Kind == InputKind::Xoff);
      return;
    case InputKind::Break:
      Note("break received");
      Break();
      return;
    case InputKind::Data:
      ReceiveData(event.Byte, nowNs);
  }
}

void Session::ReceiveData(std::uint8_t byte, std::int64_t nowNs) {
  // This test must stay ahead of the log line below, which would otherwise record the password's
  // characters.
  if (mode_ == Mode::Password) {
    ReadPasswordByte(byte);
    return;
  }
  receivedLog_.push_back(static_cast<char>(byte));
  if (mode_ == Mode::AnswerBack) {
    ReadAnswerBackByte(byte);
    return;
  }
  ReadStep step = reader_.Feed(byte);
  if (options_.Echo) Send(step.Echo);
  if (step.Done) Execute(*step.Done, nowNs);
}

void Session::ReadPasswordByte(std::uint8_t byte) {
  ReadStep step = reader_.Feed(byte);
  if (!step.Done) {
    // Only control characters are logged while the line is unfinished; a printable one could
    // belong to the password.
    if (byte < 0x20) receivedLog_.push_back(static_cast<char>(byte));
    return;
  }
  // The log shows that a password came and how it was ended, nothing of it.
  const std::string& text = step.Done->Text;
  // The input abc; ended by CR is logged as the marker, a semicolon and CR. An empty line adds
  // only its end character.
  if (!text.empty() || step.Done->TooLong) receivedLog_ += "<password>";
  if (!text.empty() && text.back() == ';') receivedLog_.push_back(';');
  receivedLog_.push_back(static_cast<char>(byte));
  Send(step.Echo);  // only the line end: the password itself is never echoed
  mode_ = Mode::Command;
  // An overlong line is passed on as empty, which CheckPassword rejects, so whatever text was kept
  // cannot match.
  CheckPassword(step.Done->TooLong ? "" : text);
}

void Session::CheckPassword(const std::string& text) {
  std::string given = text;
  // Just one semicolon is dropped, so abc;; is compared as abc; with one left. An empty entry is
  // refused even if the configured password is empty.
  if (!given.empty() && given.back() == ';') given.pop_back();
  const bool accepted = !given.empty() && given == options_.Password;
  Note(accepted ? "password accepted" : "password rejected");
  Answer(MessageText(accepted ? "PASSWORD ACCEPTED" : "PASSWORD REJECTED"));
}

void Session::ReadAnswerBackByte(std::uint8_t byte) {
  const AnswerBackState state = answerBack_.Feed(byte);
  if (state == AnswerBackState::Pending) return;
  mode_ = Mode::Command;
  const bool good = state == AnswerBackState::Good;
  const std::string text =
      good ? "ANSWERBACK OK " + answerBack_.Identification() : "ANSWERBACK BAD";
  Note(text);
  Answer(MessageText(text));
}

void Session::Execute(const InputLine& line, std::int64_t nowNs) {
  if (line.TooLong) {
    Note("command too long");
    Answer(MessageText("COMMAND TOO LONG"));
    return;
  }
  const ParsedCommand command = ParseCommand(line.Text);
  if (command.Name.empty()) {
    if (command.Terminated) Answer("");
    return;
  }
  Note("command " + line.Text);
  // Test commands come first and use no job number. An unknown command does use one, since
  // jobNumber_ is raised before AnswerMmc is asked.
  if (ExecuteTestCommand(command, nowNs)) return;
  AnswerContext context{options_.ExchangeName, localTime_(), ++jobNumber_};
  if (std::optional<std::string> answer = AnswerMmc(command, context)) {
    Answer(*answer);
  } else {
    Answer(MessageText("COMMAND UNKNOWN"));
  }
}

bool Session::ExecuteTestCommand(const ParsedCommand& command, std::int64_t nowNs) {
  const std::string& name = command.Name;
  if (name == "MM" || name == "BREAK") {
    Break();
  } else if (name == "ENQ") {
    Send(kEnquiry);
    // A fresh checker forgets whatever an earlier check had read.
    answerBack_ = AnswerBackCheck();
    answerBackDeadlineNs_ = nowNs + kAnswerBackTimeoutNs;
    mode_ = Mode::AnswerBack;
  } else if (name == "VT100") {
    Send(Vt100Screen(options_.ExchangeName));
    Answer("");
  } else if (name == "STREAM") {
    const std::size_t count = StreamLineCount(command);
    if (count == 0) {
      Answer(MessageText("PARAMETER ERROR"));
      return true;
    }
    Send(StreamText(count), true);
    Answer("");
  } else if (name == "CAN") {
    Send(std::string("\r\n") + kCan);
  } else if (name == "PROMPT") {
    // The acknowledgement is sent before arming, because Answer would otherwise spend the prompt
    // on it.
    Answer(MessageText("PROMPT ARMED"));
    promptArmed_ = true;
  } else {
    return false;
  }
  return true;
}

// Drops a half-typed line and ends a pending answer-back check, whose deadline then no longer
// counts. The request goes through Send and not Answer, so an armed prompt stays for the next
// answer.
void Session::Break() {
  reader_.Clear();
  mode_ = Mode::Password;
  Note("asking for the password");
  Send(kPasswordRequest);
}

void Session::Tick(std::int64_t nowNs) {
  if (mode_ != Mode::AnswerBack || nowNs < answerBackDeadlineNs_) return;
  mode_ = Mode::Command;
  Note("ANSWERBACK BAD (no answer in time)");
  Answer(MessageText("ANSWERBACK BAD"));
}

// After an ENQ at 10 s the deadline is 13 s: at 12 s this gives 1000000000, and from 13 s on it
// gives 0, when Tick ends the check.
std::int64_t Session::WaitNs(std::int64_t nowNs) const {
  if (mode_ != Mode::AnswerBack) return -1;
  return answerBackDeadlineNs_ > nowNs ? answerBackDeadlineNs_ - nowNs : 0;
}

void Session::Reset() {
  reader_.Clear();
  mode_ = Mode::Command;
  promptArmed_ = false;
}

std::string Session::TakeReceivedLog() { return std::exchange(receivedLog_, {}); }

std::vector<std::string> Session::TakeNotes() { return std::exchange(notes_, {}); }

void Session::Send(std::string bytes, bool paced) { output_.Append(std::move(bytes), paced); }

void Session::Answer(const std::string& text) {
  Send(text);
  if (promptArmed_) {
    promptArmed_ = false;
    Send(options_.Prompt);
  } else {
    Send(std::string(1, kEtx));
  }
}

void Session::Note(std::string text) { notes_.push_back(std::move(text)); }

}  // namespace s12sim
