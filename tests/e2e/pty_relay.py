#!/usr/bin/env python3
"""A null-modem made of two pseudo-terminal pairs: the slave side of the first
pair is the line the console opens (its path is written to the file named
first), the second pair is the controlling terminal of a host program (the
rest of the arguments), and every byte is copied between the two master
sides. Every byte from the host is also appended to the file named second.
The host program starts at SIGUSR1, once the console has opened its line
(what the host writes before that would be lost to the opening). Ends when
the host program ends; SIGTERM or SIGINT ends it and the program."""
import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import tty

path_file, log_file, program = sys.argv[1], sys.argv[2], sys.argv[3:]

line_master, line_slave = pty.openpty()
# No echo nor line editing on the console's line before the console sets it
# up: an echo would send the host's output back to it.
tty.setraw(line_slave)
with open(path_file + ".tmp", "w") as f:
    f.write(os.ttyname(line_slave))
signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGUSR1, signal.SIGTERM, signal.SIGINT})
os.rename(path_file + ".tmp", path_file)

if signal.sigwait({signal.SIGUSR1, signal.SIGTERM, signal.SIGINT}) != signal.SIGUSR1:
    sys.exit(0)
pid, host_master = pty.fork()
if pid == 0:
    # The host's terminal has the size of the console's screen grid.
    fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    signal.pthread_sigmask(signal.SIG_SETMASK, set())
    os.execvp(program[0], program)


def stop(*_):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    sys.exit(0)


signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGUSR1, signal.SIGTERM, signal.SIGINT})
signal.signal(signal.SIGTERM, stop)
signal.signal(signal.SIGINT, stop)


def copy(source, target, log=None):
    """False when the source has closed (the host has ended)."""
    try:
        data = os.read(source, 4096)
    except OSError:
        return source == line_master  # the console has not opened its side yet
    if not data:
        return False
    if log is not None:
        log.write(data)
        log.flush()
    view = memoryview(data)
    while view:
        view = view[os.write(target, view):]
    return True


with open(log_file, "ab") as log:
    while True:
        ready, _, _ = select.select([line_master, host_master], [], [], 0.2)
        if host_master in ready and not copy(host_master, line_master, log):
            break
        if line_master in ready and not copy(line_master, host_master):
            break
os.waitpid(pid, 0)
