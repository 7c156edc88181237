#!/usr/bin/env bash
# A batch paced by the exchange, end to end: the console in tmux runs a
# batch of LINES lines ";" in MPT mode against the simulator, which answers
# each with ETX at once; beside it, in the same run, the least sender there
# is (batch_etx_peer.py: the same pauses, the same wait for each ETX) runs
# the same file against a simulator of its own. Prints lines per second of
# both, the time the bytes themselves take (the character delay before each
# byte, and the bytes of both directions at 9600 baud with 10 bits each on a
# real line), and the console's time per line beyond the peer's.
# Usage: batch_pacing_e2e.sh KORVELT_PROGRAM S12SIM [LINES] [CHAR_DELAY_MS]
set -euo pipefail
program=$(realpath "$1")
simulator=$(realpath "$2")
lines=${3:-10000}
delay=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/sim_helpers.sh"
sim_start "$program" "$simulator"

PEER_SIM_PID=""
peer_dir=$(mktemp -d)
trap 'sim_cleanup; [ -n "$PEER_SIM_PID" ] && kill "$PEER_SIM_PID" 2>/dev/null; rm -rf "$peer_dir"' EXIT
"$simulator" --link "$peer_dir/line" --log "$peer_dir/received.log" >/dev/null 2>&1 &
PEER_SIM_PID=$!
for _ in $(seq 50); do [ -e "$peer_dir/line" ] && break; sleep 0.1; done

python3 -c 'import sys; sys.stdout.write(";\r\n" * int(sys.argv[1]))' "$lines" >"$E2E_DIR/BENCH.MML"
make_default_cfg
cfg_set_byte 4 1  # MPT: the first line goes at once, CR ends a line

# The console's run: from the first byte of the batch on the line to the
# last, taken from the simulator's log of what it received.
base=$(stat -c %s "$SIM_LOG")
want=$((base + 2 * lines))
python3 - "$SIM_LOG" "$base" "$want" >"$E2E_DIR/console_seconds" <<'PY' &
import os, sys, time
path, base, want = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
deadline = time.monotonic() + 600
open(path + ".watching", "w").close()
while os.stat(path).st_size <= base:
    if time.monotonic() > deadline: sys.exit("the batch did not start")
    time.sleep(0.0002)
start = time.monotonic()
while os.stat(path).st_size < want:
    if time.monotonic() > deadline: sys.exit("the batch did not end")
    time.sleep(0.0002)
print(f"{time.monotonic() - start:.3f}")
PY
watcher=$!
for _ in $(seq 100); do [ -e "$SIM_LOG.watching" ] && break; sleep 0.05; done
CONSOLE_RUNS=$((CONSOLE_RUNS + 1))
e2e_keys "KORVELT_COM2=$SIM_LINE $CONSOLE D:$delay B:BENCH.MML; echo \"exit$CONSOLE_RUNS=\$?\"" Enter
wait "$watcher" || fail "no time for the console's batch"
console_seconds=$(cat "$E2E_DIR/console_seconds")
e2e_wait_for 'NO~?B~?AT|NOBAT'
console_quit
peer_seconds=$(python3 "$here/batch_etx_peer.py" "$peer_dir/line" "$E2E_DIR/BENCH.MML" "$delay")

python3 - "$lines" "$delay" "$console_seconds" "$peer_seconds" <<'PY'
import sys
lines, delay = int(sys.argv[1]), int(sys.argv[2])
console, peer = float(sys.argv[3]), float(sys.argv[4])
sent = 2  # ";" CR out; the echo comes back while they are sent, then the ETX
pacing = sent * delay / 1000
wire = (sent + 1) * 10 / 9600  # the sent bytes, then the ETX, one after the other
intervals = lines - 1  # both times run from the first byte on the line to the last
print(f"batch of {lines} lines ';' CR, character delay {delay} ms, MPT, simulator answering ETX at once")
print(f"console: {console:.3f} s for {intervals} line intervals, {intervals / console:.0f} lines/s, {console / intervals * 1000:.3f} ms a line")
print(f"peer:    {peer:.3f} s for {intervals} line intervals, {intervals / peer:.0f} lines/s, {peer / intervals * 1000:.3f} ms a line")
print(f"the bytes' own time a line: pacing {pacing * 1000:.3f} ms; at 9600 baud also {wire * 1000:.3f} ms on a real line"
      f" ({1 / (pacing + wire):.0f} lines/s)")
print(f"console / peer: {console / peer:.3f}")
print(f"console's overhead a line beyond the peer: {(console - peer) / intervals * 1000:.3f} ms;"
      f" beyond the pacing alone: {(console / intervals - pacing) * 1000:.3f} ms")
PY
