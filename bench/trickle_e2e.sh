#!/usr/bin/env bash
# The console's CPU while the exchange sends one byte at a time at 11.5 KB/s
# (about 115200 baud): the console in an 80 x 50 tmux pane with its log on,
# its CPU time over all threads read from /proc while the bytes come.
# Usage: trickle_e2e.sh KORVELT_PROGRAM [SECONDS]
set -euo pipefail
program=$(realpath "$1")
seconds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/tmux_helpers.sh"
source "$here/process_cpu.sh"
e2e_start
cp "$here/../data/KORVELT.ANS" "$E2E_DIR/"
python3 "$here/trickle_peer.py" "$E2E_DIR/path" "$E2E_DIR/go" 11500 "$seconds" > "$E2E_DIR/peer.out" &
PEER_PID=$!
for _ in $(seq 50); do [ -s "$E2E_DIR/path" ] && break; sleep 0.1; done
e2e_console "$program" "$(cat "$E2E_DIR/path")"
e2e_wait_for 'COM2 +9600 +7E1'
pid=$(pgrep -n -f "^$program" || true)
[ -n "$pid" ] || { echo "the console is not running"; exit 1; }

cpu() { process_cpu_ns "$pid"; }
e2e_tmux pipe-pane -O "cat > $E2E_DIR/terminal.out"
touch "$E2E_DIR/go"
sleep 0.5
c0=$(cpu)
t0=$(date +%s%N)
sleep "$((seconds - 1))"
c1=$(cpu)
t1=$(date +%s%N)
e2e_tmux pipe-pane
echo "korvelt: $(( (c1 - c0) * 1000 / (t1 - t0) ))/1000 of a core while one byte at a time comes at 11.5 KB/s;" \
  "$(stat -c %s "$E2E_DIR/terminal.out") bytes to the terminal for $((11500 * seconds)) received"
