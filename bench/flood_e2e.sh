#!/usr/bin/env bash
# End-to-end flood: a peer on a pseudo-terminal sends a 20 MB exchange-like
# stream as fast as the line takes it; measured is the time until its last
# line shows in an 80 x 50 tmux pane and, for the console, is in the log,
# against picocom passing the same stream to the same kind of pane in the
# same run. The console's log must hold every line of the stream.
# Usage: flood_e2e.sh KORVELT_PROGRAM MAKE_STREAM_PROGRAM
#        (picocom: apt-get install picocom)
set -euo pipefail
program=$1
make_stream=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
peer=""
trap 'tmux -L flood kill-server 2>/dev/null || true; [ -n "$peer" ] && kill "$peer" 2>/dev/null; rm -rf "$work"' EXIT

"$make_stream" "$work/stream.bin"
marker="END OF FLOOD $$"
printf '%s\r\n' "$marker" >> "$work/stream.bin"

# start_peer NAME: a peer with the stream; its line's path in $line.
start_peer() {
  rm -f "$work/go"
  python3 "$here/flood_peer.py" "$work/$1.path" "$work/stream.bin" "$work/go" &
  peer=$!
  for _ in $(seq 50); do [ -s "$work/$1.path" ] && break; sleep 0.1; done
  line=$(cat "$work/$1.path")
}
stop_peer() { kill "$peer" 2>/dev/null || true; wait "$peer" 2>/dev/null || true; peer=""; }

pane_shows() { tmux -L flood capture-pane -p | grep -qF "$1"; }

# run_pane COMMAND READY_TEXT: starts COMMAND in a fresh pane, waits for
# READY_TEXT, releases the stream and prints the seconds until the marker
# shows (and, with LOG set, is in the log).
run_pane() {
  tmux -L flood kill-server 2>/dev/null || true
  tmux -L flood -f /dev/null new-session -d -x 80 -y 50 -c "$work/run" "$1"
  for _ in $(seq 100); do pane_shows "$2" && break; sleep 0.1; done
  local start end
  start=$(date +%s.%N)
  touch "$work/go"
  while ! pane_shows "$marker" || { [ -n "${LOG:-}" ] && ! grep -qF "$marker" "$LOG" 2>/dev/null; }; do
    sleep 0.02
  done
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

mkdir -p "$work/run"
# The console's own default configuration, then with the log on (LogMode 1
# at offset 6, LogName at 188).
start_peer cfg
tmux -L flood -f /dev/null new-session -d -x 80 -y 50 -c "$work/run" "KORVELT_COM2=$line $program"
for _ in $(seq 100); do pane_shows "COM2" && break; sleep 0.1; done
tmux -L flood send-keys M-x
for _ in $(seq 100); do [ -s "$work/run/KORVELT.CFG" ] && break; sleep 0.1; done
tmux -L flood kill-server 2>/dev/null || true
stop_peer
python3 - "$work/run/KORVELT.CFG" "$work/run/FLOOD.LOG" <<'PY'
import sys
path, log = sys.argv[1], sys.argv[2].encode()
data = bytearray(open(path, "rb").read())
data[6] = 1
data[188] = len(log)
data[189:189 + len(log)] = log
open(path, "wb").write(bytes(data))
PY

start_peer console
console=$(LOG="$work/run/FLOOD.LOG" run_pane "KORVELT_COM2=$line $program" "COM2")
stop_peer
echo "korvelt: last line shown and logged after ${console} s"
complete=0
python3 "$here/flood_expected.py" "$work/stream.bin" "$work/run/FLOOD.LOG" || complete=1

if command -v picocom >/dev/null; then
  start_peer picocom
  picocom=$(run_pane "picocom -q -b 9600 $line" "")
  stop_peer
  echo "picocom: last line shown after ${picocom} s"
else
  echo "picocom: not installed"
fi
exit "$complete"
