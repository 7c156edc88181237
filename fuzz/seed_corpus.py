#!/usr/bin/env python3
"""Writes a seed corpus for the fuzz targets from the terminal's script tests.

Each script of tests/data/terminal gives one seed: the fuzz header for an
80 x 24 screen with the shipped tables and no table changes, then the texts
of its "send" and "feed" lines with the scripts' escapes resolved.

usage: seed_corpus.py SCRIPT_DIR OUT_DIR
"""
import pathlib
import re
import sys

SIMPLE = {"e": b"\x1b", "r": b"\r", "n": b"\n", "t": b"\t", "b": b"\b",
          "f": b"\f", "a": b"\a", "v": b"\v", "s": b" ", "\\": b"\\"}
HEADER = bytes([80, 24, 1, 0])


def unescape(text):
    out = bytearray()
    for m in re.finditer(r"\\x([0-9A-Fa-f]{2})|\\(.)|(.)", text, re.S):
        if m.group(1):
            out += bytes([int(m.group(1), 16)])
        elif m.group(2):
            out += SIMPLE.get(m.group(2), b"")
        else:
            out += m.group(3).encode("latin-1", "replace")
    return bytes(out)


def main(script_dir, out_dir):
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    for script in sorted(pathlib.Path(script_dir).glob("*.txt")):
        stream = bytearray(HEADER)
        for line in script.read_text(encoding="latin-1").splitlines():
            for word in ("send ", "feed "):
                if line.startswith(word):
                    stream += unescape(line[len(word):])
        (out / script.stem).write_bytes(bytes(stream))


if __name__ == "__main__":
    main(*sys.argv[1:3])
