#!/usr/bin/env python3
"""The least a batch sender can do, for the batch benchmark to compare the
console with: on the line named first, sends the lines of the batch file
named second one at a time, each byte after a pause of the character delay
(third, in ms) and only once the previous one has left the system's queue,
each line ended by CR, and the next line only after an ETX has come back.
Prints the seconds from the first byte on the line to the last, the span
the console's run is measured over too."""
import array
import fcntl
import os
import select
import sys
import termios
import time
import tty

ETX = 3
line_path, batch_path, delay_ms = sys.argv[1], sys.argv[2], int(sys.argv[3])
fd = os.open(line_path, os.O_RDWR | os.O_NOCTTY)
tty.setraw(fd)
with open(batch_path, "rb") as f:
    lines = f.read().splitlines()


def drain():
    """Until the system's queue of the line is empty, looking every 1 ms."""
    queued = array.array("i", [0])
    while True:
        fcntl.ioctl(fd, termios.TIOCOUTQ, queued)
        if queued[0] <= 0:
            return
        time.sleep(0.001)


def wait_for_etx():
    while True:
        ready, _, _ = select.select([fd], [], [], 10)
        if not ready:
            sys.exit("no ETX within 10 s")
        if ETX in os.read(fd, 4096):
            return


first = last = None
for line in lines:
    for byte in line + b"\r":
        time.sleep(delay_ms / 1000)
        drain()
        os.write(fd, bytes([byte]))
        last = time.monotonic()
        first = first or last
    wait_for_etx()
print(f"{last - first:.3f}")
