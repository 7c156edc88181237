// The built simulator, started as a child process and talked to from the
// slave side of its pseudo-terminal, as the console would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kWaitMs = 5000;  // every wait fails after this long

using Clock = std::chrono::steady_clock;

// Stops at 0 because poll takes a negative time-out as "wait for ever"; with 0 it looks once and
// returns.
int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A file that does not exist yet reads as empty text, so WaitForFile can start before the
// simulator has written anything.
std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Runs one simulator at a time in a temporary directory of the test's own. Start launches it and
// opens the line, Send and ReadUntil hold the dialogue, and TearDown ends the process before it
// removes the files.
class SimulatorProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/s12sim_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }

  void TearDown() override {
    CloseSlave();
    if (stdin_ >= 0) close(stdin_);
    // Harmless after a test that has already ended the process: pid_ is then -1 and no signal is
    // sent.
    Stop();
    // rmdir removes only an empty directory, so a test that makes a file under a new name must add
    // it here. Names that were not used just make unlink fail.
    for (const char* name : {"in.bin", "out.bin", "line", "stream.txt", "plain"}) {
      unlink((dir_ + "/" + name).c_str());
    }
    rmdir(dir_.c_str());
  }

  std::string Path(const char* name) const { return dir_ + "/" + name; }

  // Starts the simulator with its logs in the test's directory and opens
  // the slave side it names.
  // With a device path the test plays the console on the other side of
  // that device itself, so no slave is opened.
  void Start(std::vector<std::string> extra = {}, bool openSlave = true) {
    std::vector<std::string> args = {S12SIM_PROGRAM, "--quiet",    "--log",
                                     Path("in.bin"), "--sent-log", Path("out.bin")};
    args.insert(args.end(), extra.begin(), extra.end());
    int out[2];
    int in[2];
    // Close-on-exec drops the child's spare copies of the pipe ends at execv, while the copies
    // dup2 makes on stdin and stdout stay open. If the child kept the write end of its own stdin,
    // it would never see end of file when the test closes stdin_.
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(in[0], STDIN_FILENO);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // _exit skips the exit handlers and buffered output that the child inherited from the test
      // process; 127 marks a failed execv.
      _exit(127);
    }
    // With the parent's write end closed, a simulator that dies before printing gives end of file
    // at once instead of a full time-out in ReadPathLine.
    close(out[1]);
    close(in[0]);
    stdin_ = in[1];
    slavePath_ = ReadPathLine(out[0]);
    close(out[0]);
    ASSERT_FALSE(slavePath_.empty()) << "the simulator printed no path";
    if (openSlave) OpenSlave(slavePath_);
  }

  void OpenSlave(const std::string& path) {
    // O_NOCTTY keeps the line from becoming the test's controlling terminal; O_NONBLOCK is what
    // lets ReadAvailable stop when nothing is left.
    slave_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(slave_, 0) << path;
    termios modes{};
    ASSERT_EQ(tcgetattr(slave_, &modes), 0);
    // Without raw mode the terminal layer would echo, translate CR and LF, collect whole lines and
    // act on control bytes such as 03h, 11h and 13h itself.
    cfmakeraw(&modes);
    ASSERT_EQ(tcsetattr(slave_, TCSANOW, &modes), 0);
  }

  void CloseSlave() {
    if (slave_ >= 0) close(slave_);
    slave_ = -1;
  }

  // Sends SIGTERM and returns the exit status (-1 when it had to be killed).
  int Stop() {
    if (pid_ > 0) kill(pid_, SIGTERM);
    return WaitForExit();
  }

  // Returns the exit status, or -1 when there is no child, a signal ended it or it had to be
  // killed. Polls with WNOHANG so that a hanging simulator fails the test instead of blocking it.
  int WaitForExit() {
    if (pid_ <= 0) return -1;
    int status = 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (MsLeft(deadline) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        pid_ = -1;
        ADD_FAILURE() << "the simulator did not stop";
        return -1;
      }
      // With no descriptors, poll is just a sleep of 10 ms.
      poll(nullptr, 0, 10);
    }
    // The process is reaped and its number may be used again, so no later Stop may signal it.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The assertion leaves only this helper; the calling test goes on with a failure recorded.
  void Send(const std::string& bytes) {
    ASSERT_EQ(write(slave_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // Reads until what was read since the last call contains needle; returns
  // all of that (also on a time-out, which fails the test).
  std::string ReadUntil(const std::string& needle) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    // Looks in the kept bytes before waiting, since one read may have brought several answers.
    while (received_.find(needle) == std::string::npos) {
      pollfd entry{slave_, POLLIN, 0};
      if (poll(&entry, 1, MsLeft(deadline)) <= 0) {
        ADD_FAILURE() << "no \"" << needle << "\" within " << kWaitMs << " ms; got: " << received_;
        break;
      }
      ReadAvailable();
    }
    const std::size_t end = received_.find(needle);
    // Cuts just behind the needle and keeps the rest: with "A\x03B" waiting and needle "\x03", it
    // returns "A\x03" and leaves "B" for the next call.
    const std::size_t cut = end == std::string::npos ? received_.size() : end + needle.size();
    std::string text = received_.substr(0, cut);
    received_.erase(0, cut);
    all_ += text;
    return text;
  }

  // What arrives within ms milliseconds (used only to show that nothing does).
  std::string ReadFor(int ms) {
    // The wait starts anew after each arrival, so this returns after ms milliseconds of silence;
    // with 0 it only takes what is already there.
    pollfd entry{slave_, POLLIN, 0};
    while (poll(&entry, 1, ms) > 0) ReadAvailable();
    std::string text = std::exchange(received_, {});
    all_ += text;
    return text;
  }

  // Waits until the file holds at least want bytes; returns its text.
  std::string WaitForFile(const std::string& path, std::size_t want) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    std::string text = FileText(path);
    // Running out of time is no failure here: the short text is returned and the caller's
    // comparison fails and shows it.
    while (text.size() < want && MsLeft(deadline) > 0) {
      poll(nullptr, 0, 10);
      text = FileText(path);
    }
    return text;
  }

  std::string dir_;
  std::string slavePath_;
  pid_t pid_ = -1;
  int slave_ = -1;
  int stdin_ = -1;   // the write end of the simulator's stdin
  std::string all_;  // everything read from the simulator so far

 private:
  // Reads until read reports nothing more, which needs a non-blocking descriptor; on a blocking
  // one the loop would hang.
  void ReadAvailable() {
    char buffer[4096];
    for (ssize_t n; (n = read(slave_, buffer, sizeof buffer)) > 0;) {
      received_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  // Reads byte by byte to stop right at the newline. A line cut off by end of file or the time-out
  // counts as none and gives "".
  static std::string ReadPathLine(int fd) {
    std::string line;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    char c = 0;
    pollfd entry{fd, POLLIN, 0};
    while (poll(&entry, 1, MsLeft(deadline)) > 0 && read(fd, &c, 1) == 1 && c != '\n') {
      line.push_back(c);
    }
    return c == '\n' ? line : "";
  }

  // Bytes read but not yet handed out by ReadUntil or ReadFor; they join all_ only when one of
  // those returns them.
  std::string received_;
};

TEST_F(SimulatorProgram, EchoesAnswersAndEndsWithEtx) {
  Start();
  Send("DISPLAY-ALARM;\n");
  const std::string answer = ReadUntil("\x03");
  // rfind with position 0 tests for a prefix. The LF sent comes back as CR LF.
  EXPECT_EQ(answer.rfind("DISPLAY-ALARM;\r\n\r\nS12-SIM ", 0), 0u) << answer;
  EXPECT_TRUE(answer.ends_with("\r\nEND OF OUTPUT\r\n\x03")) << answer;

  struct ErrorCase {
    std::string Line;
    const char* Text;
  };
  const ErrorCase errors[] = {
      {"NO-SUCH-MMC;\r", "\r\nCOMMAND UNKNOWN\r\n\x03"},
      {std::string(400, 'A') + ";\n", "\r\nCOMMAND TOO LONG\r\n\x03"},
  };
  // One line ends in CR and the other in LF, and both must be taken as complete. The echo comes
  // first, so only the end is compared.
  for (const ErrorCase& c : errors) {
    Send(c.Line);
    EXPECT_TRUE(ReadUntil("\x03").ends_with(c.Text)) << c.Text;
  }
}

TEST_F(SimulatorProgram, PasswordDialogueRightAndWrong) {
  Start({"--password", "SECRET1"});
  Send("MM\n");
  EXPECT_TRUE(ReadUntil("PASSWORD:\x03").ends_with("\r\nPASSWORD:\x03"))
      << "ready for the password";
  Send("WRONG;\n");
  EXPECT_TRUE(ReadUntil("\x03").ends_with("PASSWORD REJECTED\r\n\x03"));
  Send("MM\n");
  ReadUntil("PASSWORD:\x03");
  Send("SECRET1;\n");
  EXPECT_TRUE(ReadUntil("\x03").ends_with("PASSWORD ACCEPTED\r\n\x03"));

  EXPECT_EQ(all_.find("SECRET1"), std::string::npos) << "the password was echoed";
  const std::string log = WaitForFile(Path("in.bin"), 32);
  // Both attempts, wrong and right, are logged as a placeholder, with the semicolon and newline
  // kept.
  EXPECT_EQ(log, "MM\n<password>;\nMM\n<password>;\n");
}

TEST_F(SimulatorProgram, BreakSignalAsksForThePassword) {
  Start();
  // The default action of SIGUSR1 ends a process, so the simulator must have its handler in place
  // before it prints the path that Start waits for.
  kill(pid_, SIGUSR1);
  EXPECT_TRUE(ReadUntil("PASSWORD:\x03").ends_with("\r\nPASSWORD:\x03"));
}

TEST_F(SimulatorProgram, ChecksTheAnswerBack) {
  Start();
  const std::pair<std::string, std::string> cases[] = {
      {"\x02KORVELT01\r\x04", "\r\nANSWERBACK OK KORVELT01\r\n\x03"},
      {"\x02KORVELT01\n\x04", "\r\nANSWERBACK BAD\r\n\x03"},
  };
  for (const auto& [reply, expected] : cases) {
    Send("ENQ;\n");
    EXPECT_TRUE(ReadUntil("\x1b\x05").ends_with("ENQ;\r\n\x1b\x05"));
    Send(reply);
    // Compares everything since the request, not just the end, which also shows that the reply is
    // not echoed. The two replies differ only in CR or LF before the 04h.
    EXPECT_EQ(ReadUntil("\x03"), expected);
  }
}

TEST_F(SimulatorProgram, XoffPausesAStreamAndXonResumesIt) {
  constexpr int kLines = 1000;  // 70 kB: paced, it takes 1.7 s
  Start({"--xonxoff", "--rate", "40000"});
  Send("STREAM:LINES=" + std::to_string(kLines) + ";\n");
  // Makes sure that the stream is running before XOFF goes out.
  ReadUntil("000001/");
  Send("\x13");
  // Once the log holds the XOFF, the simulator has taken it; what is still
  // in the line's buffers was sent before.
  const std::string request = "STREAM:LINES=" + std::to_string(kLines) + ";\n\x13";
  ASSERT_EQ(WaitForFile(Path("in.bin"), request.size()), request);
  ReadFor(0);
  // At 40000 bytes a second, 300 ms would carry some 12000 bytes, so silence shows a real stop.
  EXPECT_EQ(ReadFor(300), "") << "output went on after XOFF";
  ASSERT_EQ(all_.find('\x03'), std::string::npos) << "the stream ended before XOFF";
  Send("\x11");
  ReadUntil("\x03");
  std::size_t position = 0;
  for (int line = 1; line <= kLines; ++line) {
    char tag[32];
    std::snprintf(tag, sizeof tag, "RECORD %06d/%06d ", line, kLines);
    // Searching on from the last match proves the order as well as the presence of the records.
    const std::size_t found = all_.find(tag, position);
    ASSERT_NE(found, std::string::npos) << "line " << line << " is missing";
    position = found;
  }
  EXPECT_EQ(all_.find('\x13'), std::string::npos);  // XOFF is never echoed
  EXPECT_EQ(all_.find('\x11'), std::string::npos);
}

TEST_F(SimulatorProgram, LogsHoldEveryByteBothWays) {
  Start();
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte.push_back(static_cast<char>(byte));
  // The newline ends the line of odd bytes, so that HELP; is read as a command of its own.
  const std::string sent = everyByte + "\nHELP;\n";
  Send(sent);
  // The longer needle is needed because a bare 03h may come earlier, at the end of an answer to
  // the odd bytes.
  ReadUntil("END OF OUTPUT\r\n\x03");
  EXPECT_EQ(WaitForFile(Path("in.bin"), sent.size()), sent);
  EXPECT_EQ(WaitForFile(Path("out.bin"), all_.size()), all_);
}

TEST_F(SimulatorProgram, SurvivesTheConsoleReopeningTheLineThroughTheLink) {
  Start({"--link", Path("line")});
  char target[256] = {};
  // readlink adds no terminator; the zeroed buffer and the byte held back supply it.
  ASSERT_GT(readlink(Path("line").c_str(), target, sizeof target - 1), 0);
  EXPECT_EQ(slavePath_, target);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    CloseSlave();
    OpenSlave(Path("line"));
    Send("DISPLAY-DATE-TIME;\n");
    EXPECT_TRUE(ReadUntil("\x03").ends_with("END OF OUTPUT\r\n\x03"));
  }
  EXPECT_EQ(Stop(), 0);
  struct stat info {};
  // lstat looks at the link itself. stat would follow it and also fail on a link whose target has
  // gone, hiding a leftover.
  EXPECT_NE(lstat(Path("line").c_str(), &info), 0) << "the link was left behind";
}

TEST_F(SimulatorProgram, LinkOverAPlainFileIsRefused) {
  { std::ofstream(Path("plain")) << "keep me"; }
  // Start cannot be used here, as it fails the test when no path is printed.
  pid_ = fork();
  ASSERT_GE(pid_, 0);
  if (pid_ == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl(S12SIM_PROGRAM, S12SIM_PROGRAM, "--link", Path("plain").c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid_, &status, 0), pid_);
  pid_ = -1;
  // Status 1 is the simulator's own refusal; a failed execl would give 127.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_EQ(FileText(Path("plain")), "keep me");
}

TEST_F(SimulatorProgram, StreamsAFileOnceTheConsoleIsThere) {
  std::string file;
  for (int i = 0; i < 50; ++i) file += "LOAD LINE " + std::to_string(i) + "\r\n";
  { std::ofstream(Path("stream.txt"), std::ios::binary) << file; }
  struct Trigger {
    const char* Name;
    std::vector<std::string> Args;
    const char* Send;
  };
  // The second case sends an empty string, so the stream has to start with no byte received.
  const Trigger triggers[] = {
      {"first byte received", {}, "X"},
      {"delay after the line is opened", {"--stream-delay", "0"}, ""},
  };
  for (const Trigger& trigger : triggers) {
    SCOPED_TRACE(trigger.Name);
    std::vector<std::string> args = {"--stream", Path("stream.txt"), "--rate", "20000",
                                     "--no-echo"};
    args.insert(args.end(), trigger.Args.begin(), trigger.Args.end());
    Start(args);
    Send(trigger.Send);
    // The whole text must equal the file, so --no-echo is needed to keep the "X" out of it.
    EXPECT_EQ(ReadUntil("LOAD LINE 49\r\n"), file);
    CloseSlave();
    // Ends this run before the next Start overwrites pid_.
    Stop();
  }
}

TEST_F(SimulatorProgram, StdinQuitEndsTheRunAndRemovesTheLink) {
  Start({"--stdin-quit", "--link", Path("line")});
  // The simulator sees end of file on its stdin, as this is the last write end.
  close(stdin_);
  // Keeps TearDown from closing the same number twice.
  stdin_ = -1;
  EXPECT_EQ(WaitForExit(), 0);
  struct stat info {};
  EXPECT_NE(lstat(Path("line").c_str(), &info), 0);
}

TEST_F(SimulatorProgram, ServesADeviceAndRestoresItsSettings) {
  int console = -1;
  int device = -1;
  ASSERT_EQ(openpty(&console, &device, nullptr, nullptr, nullptr), 0);
  fcntl(console, F_SETFD, FD_CLOEXEC);  // only the simulator's own open holds the device
  fcntl(device, F_SETFD, FD_CLOEXEC);
  termios before{};
  ASSERT_EQ(tcgetattr(device, &before), 0);
  Start({"--device", ttyname(device)}, false);
  slave_ = console;  // the test talks from the other end of the device
  // openpty gives a blocking descriptor, on which ReadAvailable would hang.
  fcntl(slave_, F_SETFL, O_NONBLOCK);
  Send("DISPLAY-EXCH-DATA;\r");
  const std::string answer = ReadUntil("\x03");
  EXPECT_EQ(answer.rfind("DISPLAY-EXCH-DATA;\r\n", 0), 0u) << answer;
  EXPECT_NE(answer.find("EXCHANGE NAME : S12-SIM\r\n"), std::string::npos);
  Send("\xff\n");  // FFh reaches the simulator marked as FFh FFh
  // 21 bytes: 18 for the command with its semicolon, then CR, FFh and LF. The doubled FFh must be
  // logged as one.
  EXPECT_EQ(WaitForFile(Path("in.bin"), 21), "DISPLAY-EXCH-DATA;\r\xff\n");
  // The settings can be compared only after the simulator has ended; the test's own descriptor
  // keeps the device readable.
  EXPECT_EQ(Stop(), 0);
  termios after{};
  ASSERT_EQ(tcgetattr(device, &after), 0);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  close(device);
}

}  // namespace
