#!/usr/bin/env python3
"""Another program holding a serial line, for end-to-end tests: opens the
device named first, takes its flock and its UUCP lock file (our PID, as
serial programs write it), writes "held" to the file named second, and gives
everything up once the file named third exists."""
import fcntl
import os
import sys
import time

device, ready_file, release_file = sys.argv[1], sys.argv[2], sys.argv[3]
lock_dir = "/run/lock" if os.path.isdir("/run/lock") else "/var/lock"
lock_file = os.path.join(lock_dir, "LCK.." + os.path.basename(os.path.realpath(device)))
fd = os.open(device, os.O_RDWR | os.O_NOCTTY)
fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
lock = os.open(lock_file, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644)
os.write(lock, b"%10d\n" % os.getpid())
os.close(lock)
with open(ready_file + ".tmp", "w") as f:
    f.write("held")
os.rename(ready_file + ".tmp", ready_file)
try:
    while not os.path.exists(release_file):
        time.sleep(0.02)
finally:
    os.remove(lock_file)
    os.close(fd)
