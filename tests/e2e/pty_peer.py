#!/usr/bin/env python3
"""A stand-in exchange for end-to-end tests: opens a pseudo-terminal, writes
the path of its slave side to the file named first, appends every byte it
receives to the file named second, and writes the bytes of any file dropped
into the directory named third (as send-*.bin) to the line. A file dropped
as storm-RATE-COUNT.bin is sent COUNT times, RATE times a second, while the
peer goes on receiving; the file storm-done appears when the last copy is
out. A file named "suspend" suspends the line's output towards the
exchange (a transmitter that takes nothing), "resume" lets it go on; each
is removed once done. The line's output speed and stop bits as whoever
holds its other side set them go to "termios" in that directory as
"SPEED STOPBITS" (9600 1), whenever they change. Runs until killed."""
import os
import pty
import select
import sys
import termios
import time

SPEEDS = {getattr(termios, name): int(name[1:]) for name in dir(termios)
          if name.startswith("B") and name[1:].isdigit()}


def settings(fd):
    """The line's output speed and stop bits, as the termios file has them."""
    modes = termios.tcgetattr(fd)
    stop_bits = 2 if modes[2] & termios.CSTOPB else 1
    return "%d %d\n" % (SPEEDS.get(modes[5], 0), stop_bits)


path_file, log_file, drop_dir = sys.argv[1], sys.argv[2], sys.argv[3]
master, slave = pty.openpty()
with open(path_file + ".tmp", "w") as f:
    f.write(os.ttyname(slave))
os.rename(path_file + ".tmp", path_file)

storm = None  # [bytes, interval, copies left, time of the next copy]


def take_drops():
    global storm
    for name in sorted(os.listdir(drop_dir)):
        full = os.path.join(drop_dir, name)
        if name.startswith("send-") and name.endswith(".bin"):
            with open(full, "rb") as f:
                os.write(master, f.read())
            os.remove(full)
        elif name.startswith("storm-") and name.endswith(".bin") and storm is None:
            rate, count = name[len("storm-"):-len(".bin")].split("-")
            with open(full, "rb") as f:
                storm = [f.read(), 1.0 / float(rate), int(count), time.monotonic()]
            os.remove(full)


def step_storm():
    global storm
    if storm is None or time.monotonic() < storm[3]:
        return
    os.write(master, storm[0])
    storm[2] -= 1
    storm[3] += storm[1]
    if storm[2] == 0:
        storm = None
        open(os.path.join(drop_dir, "storm-done"), "w").close()


termios_file = os.path.join(drop_dir, "termios")
shown = None
with open(log_file, "ab") as log:
    while True:
        now = settings(master)
        if now != shown:
            with open(termios_file + ".tmp", "w") as f:
                f.write(now)
            os.rename(termios_file + ".tmp", termios_file)
            shown = now
        wait = 0.05 if storm is None else max(0.0, min(0.05, storm[3] - time.monotonic()))
        ready, _, _ = select.select([master], [], [], wait)
        if ready:
            try:
                data = os.read(master, 4096)
            except OSError:
                time.sleep(0.05)  # the console has not opened its side yet
                continue
            log.write(data)
            log.flush()
        for name, action in (("suspend", termios.TCOOFF), ("resume", termios.TCOON)):
            full = os.path.join(drop_dir, name)
            if os.path.exists(full):
                termios.tcflow(slave, action)
                os.remove(full)
        take_drops()
        step_storm()
