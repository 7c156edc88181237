#!/usr/bin/env python3
"""A stand-in exchange for end-to-end tests: opens a pseudo-terminal, writes
the path of its slave side to the file named first, appends every byte it
receives to the file named second, and writes the bytes of any file dropped
into the directory named third (as send-*.bin) to the line. Runs until killed."""
import os
import pty
import select
import sys
import time

path_file, log_file, drop_dir = sys.argv[1], sys.argv[2], sys.argv[3]
master, slave = pty.openpty()
with open(path_file + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(path_file + ".tmp", path_file)
with open(log_file, "ab") as log:
    while True:
        ready, _, _ = select.select([master], [], [], 0.05)
        if ready:
            try:
                data = os.read(master, 4096)
            except OSError:
                time.sleep(0.05)  # the console has not opened its side yet
                continue
            log.write(data)
            log.flush()
        for name in sorted(os.listdir(drop_dir)):
            if name.startswith("send-") and name.endswith(".bin"):
                full = os.path.join(drop_dir, name)
                with open(full, "rb") as f:
                    os.write(master, f.read())
                os.remove(full)
