#!/usr/bin/env python3
"""The exchange side of the trickle benchmark: opens a pseudo-terminal, writes
the path of its slave side to the file named first, waits until the file
named second exists, then sends exchange-like text one byte at a time at
RATE bytes per second for SECONDS, each byte on its own (spaced by busy
waiting, so that no two arrive together), and keeps the line open until
killed."""
import os
import sys
import time

from pty_line import open_line

path_file, go_file, rate, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
master = open_line(path_file, go_file)
text = b"".join(b"  SUBSCRIBER %06d STATE IDLE    LINE %04d    CATEGORY ORDINARY\r\n" % (n, n % 9999)
                for n in range(1000))
gap = 1.0 / rate
start = time.perf_counter()
count = int(rate * seconds)
for i in range(count):
    while time.perf_counter() < start + i * gap:
        pass
    os.write(master, text[i % len(text):i % len(text) + 1])
print("sent %d bytes in %.2f s" % (count, time.perf_counter() - start))
while True:
    time.sleep(1)
