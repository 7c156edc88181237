/*
 * Runs lock-file handling against real files and real processes: a table puts one kind of lock
 * file in a fresh temporary directory, calls Acquire, and compares result, error text and
 * directory contents. A forked child that waits and one already reaped supply the live and the
 * gone PID, and serve every case. The same file text is compared before and after the lock
 * object's life, so a foreign lock must survive it and an own one must vanish.
 */
#include "platform/uucp_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/temp_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The PID is right-aligned in ten columns: 1234 gives six blanks, four digits and a newline. Those
// eleven characters and the final null fit the buffer.
std::string PidText(pid_t pid) {
  char text[16];
  std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(pid));
  return text;
}

// No file gives nullopt, which stays distinct from an empty file and compares directly with a
// case's Found result.
std::optional<std::string> Contents(const std::string& file) {
  if (!fs::exists(file)) return std::nullopt;
  return ReadText(file);
}

// Another process of the test: alive until the object goes, or already gone.
class OtherProcess {
 public:
  explicit OtherProcess(bool alive) {
    pid_ = fork();
    // The child must never return into the test code, or the tests would run twice; _exit also
    // skips the exit handlers and stream buffers copied from the parent.
    if (pid_ == 0) {
      if (alive) pause();
      _exit(0);
    }
    // An exited child keeps its PID as a zombie until it is waited for, and would still pass for a
    // live process.
    if (!alive) Reap();
  }
  ~OtherProcess() {
    // A reaped PID may already belong to another process, so it must not be signalled.
    if (reaped_) return;
    kill(pid_, SIGKILL);
    Reap();
  }
  pid_t Pid() const { return pid_; }

 private:
  void Reap() {
    waitpid(pid_, nullptr, 0);
    reaped_ = true;
  }
  pid_t pid_ = -1;
  bool reaped_ = false;
};

struct LockCase {
  const char* Name;
  // The lock file found, if any, given the live and the gone process.
  std::function<std::optional<std::string>(pid_t live, pid_t gone)> Found;
  bool Writable;     // the directory takes files
  bool Ok;           // Acquire succeeds
  bool Held;         // and this object made the lock file
  bool LiveInError;  // the error names the live process
};

TEST(UucpLockTest, AcquireByWhatTheLockDirectoryHolds) {
  const LockCase cases[] = {
      {"no lock", [](pid_t, pid_t) { return std::nullopt; }, true, true, true, false},
      {"stale lock", [](pid_t, pid_t gone) { return PidText(gone); }, true, true, true, false},
      {"lock naming no PID", [](pid_t, pid_t) { return std::string("garbage\n"); }, true, true,
       true, false},
      {"live lock", [](pid_t live, pid_t) { return PidText(live); }, true, false, false, true},
      {"lock of this process", [](pid_t, pid_t) { return PidText(getpid()); }, true, true, false,
       false},
      {"unwritable directory", [](pid_t, pid_t) { return std::nullopt; }, false, true, false,
       false},
  };
  OtherProcess live(true), gone(false);
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    std::string device = dir.File("ttyUSB7");
    WriteText(device, "");
    // A directory under a plain file takes no file, whoever we are.
    std::string directory = c.Writable ? dir.File("lock") : dir.File("ttyUSB7") + "/lock";
    if (c.Writable) fs::create_directory(directory);
    std::string file = directory + "/LCK..ttyUSB7";
    std::optional<std::string> found = c.Found(live.Pid(), gone.Pid());
    if (found) WriteText(file, *found);

    std::string error;
    {
      // The inner block ends the lock's life before the directory is looked at again.
      UucpLock lock(directory);
      EXPECT_EQ(lock.Acquire(device, error), c.Ok);
      EXPECT_EQ(lock.Held(), c.Held ? file : "");
      if (c.Held) {
        EXPECT_EQ(Contents(file), PidText(getpid())) << "ten characters and a newline";
      } else if (c.Writable) {
        EXPECT_EQ(Contents(file), found) << "someone else's lock stays as it was";
      }
      EXPECT_EQ(error, c.LiveInError ? "locked by process " + std::to_string(live.Pid()) : "");
    }
    EXPECT_EQ(Contents(file), c.Held ? std::nullopt : found) << "a lock made is removed at the end";
    if (c.Writable) {
      // One entry remains only where a lock was found and not replaced.
      EXPECT_EQ(std::distance(fs::directory_iterator(directory), {}), found && !c.Held ? 1 : 0)
          << "no temporary file is left";
    }
  }
}

TEST(UucpLockTest, TheNameIsThatOfTheDeviceALinkLeadsTo) {
  TTempDir dir;
  WriteText(dir.File("ttyUSB0"), "");
  fs::create_symlink(dir.File("ttyUSB0"), dir.File("usb-Adapter_A1-if00-port0"));
  EXPECT_EQ(UucpLockName(dir.File("usb-Adapter_A1-if00-port0")), "LCK..ttyUSB0");
  EXPECT_EQ(UucpLockName("/dev/ttyS1"), "LCK..ttyS1");
  EXPECT_EQ(UucpLockName("/nonexistent/ttyACM3"), "LCK..ttyACM3");
}

TEST(UucpLockTest, ReleaseRemovesTheLockAndALaterAcquireTakesItAgain) {
  TTempDir dir;
  std::string error;
  UucpLock lock(dir.Path().string());
  ASSERT_TRUE(lock.Acquire("/dev/ttyS0", error));
  lock.Release();
  EXPECT_FALSE(fs::exists(dir.File("LCK..ttyS0")));
  ASSERT_TRUE(lock.Acquire("/dev/ttyS0", error));
  EXPECT_TRUE(fs::exists(dir.File("LCK..ttyS0")));
}

}  // namespace
}  // namespace platform
