// The UUCP lock file of a serial device, the lock that minicom, picocom and
// other serial programs honour: LCK..<device name> in the lock directory
// (/run/lock, or /var/lock where there is no /run/lock), holding the PID of
// the holder as ten characters and a newline ("      4711\n").
#pragma once
#include <string>

namespace platform {

// The lock directory of the system: /run/lock when it is a directory, else /var/lock.
std::string UucpLockDirectory();
// The lock file's name for a device path: "LCK.." and the last part of the
// path its links lead to (/dev/serial/by-id/usb-X -> /dev/ttyUSB0 -> "LCK..ttyUSB0").
std::string UucpLockName(const std::string& devicePath);

class UucpLock {
 public:
  explicit UucpLock(std::string directory = UucpLockDirectory());
  // Removes the lock file when this object made it.
  ~UucpLock();
  UucpLock(const UucpLock&) = delete;
  UucpLock& operator=(const UucpLock&) = delete;

  // Locks the device for this process. A lock file whose process is gone is
  // removed first. False, with "locked by process 4711" in error, when a
  // live process holds it. Where the directory takes no file (not
  // writable, missing) the device goes unlocked this way and the call
  // succeeds: the device's own exclusive hold still guards it. A lock file
  // of this process (another opening of the same device) is left to the
  // opening that made it.
  bool Acquire(const std::string& devicePath, std::string& error);
  // Removes the lock file this object made; nothing otherwise.
  void Release();
  // The lock file this object holds; empty when none.
  const std::string& Held() const { return held_; }

 private:
  // Makes the file with our PID under its name at once or not at all:
  // written under a temporary name, then linked. 0 on success, else errno.
  int Create(const std::string& file);

  std::string directory_;
  std::string held_;
};

}  // namespace platform
