#!/usr/bin/env python3
"""The exchange side of the clear-delay benchmark: opens a pseudo-terminal,
writes the path of its slave side to the file named first, waits until the
file named second exists, then ROUNDS times sends a clear of the screen
followed by a cursor report request in one write, and times the console's
answer's first byte (the rest follows at the console's character
delay). Rounds start at random moments within a second (the console's idle
wait follows its clock's seconds). Prints the median and the largest delay
in milliseconds."""
import os
import random
import select
import statistics
import sys
import time

from pty_line import open_line

path_file, go_file, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
master = open_line(path_file, go_file)

delays = []
for _ in range(rounds):
    time.sleep(random.uniform(0.2, 1.2))
    start = time.monotonic()
    os.write(master, b"\x1b[2JPAGE\x1b[6n")
    answer = b""
    first = None
    while not answer.endswith(b"R"):
        ready, _, _ = select.select([master], [], [], 5)
        if not ready:
            print("no answer within 5 s")
            sys.exit(1)
        answer += os.read(master, 256)
        first = first or time.monotonic()
    delays.append((first - start) * 1000)
print("clear then cursor report, first byte of the answer, %d rounds: median %.1f ms, largest %.1f ms"
      % (rounds, statistics.median(delays), max(delays)))
