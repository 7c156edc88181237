#!/usr/bin/env python3
"""The exchange side of the soak: opens a pseudo-terminal, writes the path of
its slave side to the file named first, then, once the file named second
exists, sends numbered exchange-like lines at the rate named third (bytes a
second) for the seconds named fourth, ends with a line "SOAK END <count>",
and keeps the line open until killed."""
import os
import sys
import time

from pty_line import open_line

path_file, go_file = sys.argv[1], sys.argv[2]
rate, seconds = int(sys.argv[3]), float(sys.argv[4])
master = open_line(path_file, go_file)


def line(number):
    return (f"SOAK {number:08d} DISPLAY-ALARMS ROUTE {number % 977:03d} "
            f"STATUS OK TRUNK {number % 31:02d}\r\n").encode()


def send(data):
    view = memoryview(data)
    while view:
        try:
            view = view[os.write(master, view):]
        except OSError:
            time.sleep(0.01)  # the console has not opened its side yet


# Ten slices a second, each topped up to what the rate allows by then, so
# that the line runs at the rate on average whatever the scheduling.
start = time.monotonic()
sent = count = 0
while time.monotonic() - start < seconds:
    allowed = rate * (time.monotonic() - start)
    chunk = bytearray()
    while sent + len(chunk) < allowed:
        count += 1
        chunk += line(count)
    sent += len(chunk)
    send(bytes(chunk))
    time.sleep(0.1)
send(f"SOAK END {count}\r\n".encode())
while True:
    time.sleep(1)
