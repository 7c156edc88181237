"""The exchange's end of the line for the benchmark peers: a raw
pseudo-terminal that the console opens by the path its peer hands over."""
import os
import pty
import time
import tty


def open_line(path_file, go_file):
    """Opens a raw pseudo-terminal, writes the path of its slave side to
    path_file (through a temporary name, so that a reader never sees half a
    path), waits until go_file exists and returns the master's descriptor.
    The slave side stays open, so the line never hangs up while the peer
    runs."""
    master, slave = pty.openpty()
    tty.setraw(slave)
    with open(path_file + ".tmp", "w") as f:
        f.write(os.ttyname(slave))
    os.rename(path_file + ".tmp", path_file)
    while not os.path.exists(go_file):
        time.sleep(0.02)
    return master
