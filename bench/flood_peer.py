#!/usr/bin/env python3
"""The exchange side of the flood benchmark: opens a pseudo-terminal, writes
the path of its slave side to the file named first, waits until the file
named third exists, then writes the stream file named second to the line as
fast as the line takes it, and keeps the line open until killed. With a
fourth argument "tcp" the line is a TCP connection instead, as from a
terminal server's port: the peer listens on a free port of the loopback
address, writes the line's name (tcp:127.0.0.1:PORT) to the file named
first and takes the first connection."""
import os
import socket
import sys
import time

from pty_line import open_line


def open_tcp_line(path_file, go_file):
    """Listens, names the line in path_file, accepts one connection and
    waits for go_file; returns the connection's descriptor."""
    server = socket.socket()
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    with open(path_file + ".tmp", "w") as f:
        f.write("tcp:127.0.0.1:%d" % server.getsockname()[1])
    os.rename(path_file + ".tmp", path_file)
    connection, _ = server.accept()
    while not os.path.exists(go_file):
        time.sleep(0.02)
    return os.dup(connection.detach())


path_file, stream_file, go_file = sys.argv[1], sys.argv[2], sys.argv[3]
tcp = len(sys.argv) > 4 and sys.argv[4] == "tcp"
master = open_tcp_line(path_file, go_file) if tcp else open_line(path_file, go_file)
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
