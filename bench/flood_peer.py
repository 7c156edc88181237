#!/usr/bin/env python3
"""The exchange side of the flood benchmark: opens a pseudo-terminal, writes
the path of its slave side to the file named first, waits until the file
named third exists, then writes the stream file named second to the line as
fast as the line takes it, and keeps the line open until killed."""
import os
import sys
import time

from pty_line import open_line

path_file, stream_file, go_file = sys.argv[1], sys.argv[2], sys.argv[3]
master = open_line(path_file, go_file)
with open(stream_file, "rb") as f:
    data = f.read()
view = memoryview(data)
while view:
    try:
        written = os.write(master, view[:65536])
    except OSError:
        time.sleep(0.01)  # nobody has the line open yet
        continue
    view = view[written:]
while True:
    time.sleep(1)
