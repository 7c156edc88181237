#!/usr/bin/env python3
"""Compares a console log with the lines the console must have logged from a
stream: escape sequences (ESC [ ... final, ESC ( x) and control characters
other than the line feed removed, and a line broken after 80 characters (the
break comes before the next byte, even one that is then dropped).
Usage: flood_expected.py STREAM LOG; prints the first difference and exits 1."""
import re
import sys

stream = open(sys.argv[1], "rb").read()
stream = re.sub(rb"\x1b(\[[0-9;?]*[\x40-\x7e]|\([0-9A-Za-z])", b"", stream)

expected, line = [], bytearray()
for byte in stream:
    if len(line) == 80:
        expected.append(bytes(line))
        line.clear()
    if byte == 0x0A:
        expected.append(bytes(line))
        line.clear()
    elif byte >= 0x20 or byte == 0x08:
        line.append(byte)

logged = open(sys.argv[2], "rb").read().split(b"\r\n")
if logged and logged[-1] == b"":
    logged.pop()
for i, (want, got) in enumerate(zip(expected, logged)):
    if want != got:
        print(f"line {i + 1}: expected {want!r}, logged {got!r}")
        sys.exit(1)
if len(logged) != len(expected):
    print(f"{len(logged)} lines logged, {len(expected)} expected")
    sys.exit(1)
print(f"all {len(expected)} lines logged")
