#!/usr/bin/env bash
# The console on a terminal without colours and outside UTF-8 (TERM=vt100,
# LC_ALL=C): the selected menu entry is in reverse video and the hot-key
# letters are bold; frames go out through the terminal's line-drawing set
# and nothing the console writes is a byte above 7Fh.
# Usage: monochrome_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "env TERM=vt100 LC_ALL=C $1" "$2"
out="$E2E_DIR/terminal.out"
e2e_tmux pipe-pane -O "cat > $out"

# The pane's rows with their attributes as the terminal shows them.
attributed() { e2e_tmux capture-pane -p -e; }

console_start
e2e_keys M-o
e2e_wait_for 'COM-Mode'
attributed | grep -q $'\033\\[[0-9;]*7m[^\033]*Videomode' ||
  fail "the selected entry Videomode is not in reverse video"
attributed | grep -q $'\033\\[[0-9;]*1mC\033\\[0m' ||
  fail "the hot key C of COM-Mode is not bold"
attributed | head -1 | grep -q $'\033\\[[0-9;]*1mF\033\\[0m' ||
  fail "the hot key F of File is not bold"
e2e_keys Escape
console_quit
e2e_tmux pipe-pane

python3 - "$out" <<'PY' || fail "the console wrote bytes above 7Fh or no line drawing"
import sys
data = open(sys.argv[1], "rb").read()
high = [b for b in data if b > 0x7F]
sys.exit(1 if high or b"\x0e" not in data else 0)
PY
echo "monochrome end-to-end: ok"
