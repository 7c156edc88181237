#!/usr/bin/env bash
# End-to-end flood: a peer on a pseudo-terminal sends a 20 MB exchange-like
# stream as fast as the line takes it; measured is the time until its last
# line shows in an 80 x 50 tmux pane and, for the console, is in the log,
# against picocom passing the same stream to the same kind of pane in the
# same run, and against `cat` of the line into such a pane. The console runs
# the flood a second time on a tcp: line (the peer a TCP server on the
# loopback address), for the ratio of the two lines (target: at most 1.2).
# The console's log must hold every line of the stream, on both lines. Also
# counted: the bytes the console writes to its terminal per MB received.
# Usage: flood_e2e.sh KORVELT_PROGRAM MAKE_STREAM_PROGRAM
#        (picocom: apt-get install picocom)
set -euo pipefail
program=$(realpath "$1")
make_stream=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/log_config.sh"
work=$(mktemp -d)
peer=""
socket=""
panes="console tcp cat picocom"
# Ends the panes by name (run_pane runs in a subshell that does not share
# $socket) and removes their sockets, then the peer and the files. Runs
# under set -e, so nothing in it may fail.
cleanup() {
  local name
  for name in $panes; do
    tmux -L "flood-$$-$name" kill-server 2>/dev/null || true
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/flood-$$-$name"
  done
  if [ -n "$peer" ]; then kill "$peer" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$make_stream" "$work/stream.bin"
marker="END OF FLOOD $$"
# The stream may end inside a line: the marker gets a line of its own, so that
# it is never broken at the line width.
printf '\r\n%s\r\n' "$marker" >> "$work/stream.bin"

# start_peer NAME [tcp]: a peer with the stream; its line's path (or name)
# in $line.
start_peer() {
  rm -f "$work/go"
  python3 "$here/flood_peer.py" "$work/$1.path" "$work/stream.bin" "$work/go" ${2:-} &
  peer=$!
  for _ in $(seq 50); do [ -s "$work/$1.path" ] && break; sleep 0.1; done
  line=$(cat "$work/$1.path")
}
stop_peer() { kill "$peer" 2>/dev/null || true; wait "$peer" 2>/dev/null || true; peer=""; }

# new_pane NAME COMMAND: COMMAND in an 80 x 50 pane of a tmux server of its
# own (a server being shut down must not be reused by the next pane).
new_pane() {
  socket="flood-$$-$1"
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 50 -c "$work/run" "$2"
}
end_pane() { [ -z "$socket" ] || tmux -L "$socket" kill-server 2>/dev/null || true; socket=""; }
# Tests on captured text, not through a pipe: grep -q leaving early would
# fail the pipe (pipefail) while the text is there.
pane_shows() { [[ "$(tmux -L "$socket" capture-pane -p 2>/dev/null)" == *"$1"* ]]; }
# Only the end of the log is looked at, so that polling costs the console
# nothing while the log grows.
log_ends_with_marker() { [[ "$(tail -c 256 "$1" 2>/dev/null)" == *"$marker"* ]]; }

# run_pane NAME COMMAND READY_TEXT: starts COMMAND in a new pane, waits for
# READY_TEXT, releases the stream and prints the seconds until the marker
# shows (and, with LOG set, is in the log); "timeout" after two minutes. What
# the pane's program writes from the release on goes to $work/NAME.out.
run_pane() {
  new_pane "$1" "$2"
  for _ in $(seq 100); do pane_shows "$3" && break; sleep 0.1; done
  tmux -L "$socket" pipe-pane -O "cat > $work/$1.out"
  local start end deadline=$((SECONDS + 120))
  start=$(date +%s.%N)
  touch "$work/go"
  until pane_shows "$marker" && { [ -z "${LOG:-}" ] || log_ends_with_marker "$LOG"; }; do
    if ((SECONDS > deadline)); then
      end_pane
      echo timeout
      return
    fi
    sleep 0.02
  done
  end=$(date +%s.%N)
  end_pane
  echo "$end - $start" | bc
}

mkdir -p "$work/run"
# The console filters with the sequence tables it is shipped with.
cp "$here/../data/KORVELT.ANS" "$work/run/"
# The console's own default configuration with the log on.
start_peer cfg
write_log_config "$program" "$line" "$work/run" "$work/run/FLOOD.LOG"
stop_peer

start_peer console
console=$(LOG="$work/run/FLOOD.LOG" run_pane console "KORVELT_COM2=$line $program" "COM2")
stop_peer
echo "korvelt: last line shown and logged after ${console} s"
stream_mb=$(echo "scale=3; $(stat -c %s "$work/stream.bin") / 1048576" | bc)
echo "korvelt: $(stat -c %s "$work/console.out") bytes to the terminal, $(echo "$(stat -c %s "$work/console.out") / $stream_mb" | bc) per MB received"
complete=0
[ "$console" != timeout ] || complete=1
python3 "$here/flood_expected.py" "$work/stream.bin" "$work/run/FLOOD.LOG" || complete=1
mv "$work/run/FLOOD.LOG" "$work/run/FLOOD-PTY.LOG"

start_peer tcp tcp
tcp=$(LOG="$work/run/FLOOD.LOG" run_pane tcp "KORVELT_COM2=$line $program" "COM2")
stop_peer
echo "korvelt on tcp: last line shown and logged after ${tcp} s"
[ "$tcp" != timeout ] || complete=1
python3 "$here/flood_expected.py" "$work/stream.bin" "$work/run/FLOOD.LOG" || complete=1
if [ "$console" != timeout ] && [ "$tcp" != timeout ]; then
  echo "korvelt tcp: / pseudo-terminal: $(echo "scale=2; $tcp / $console" | bc) (target at most 1.2)"
fi

# ratio PEER SECONDS: the console's time over the peer's.
ratio() {
  [ "$console" != timeout ] && [ "$2" != timeout ] || return 0
  echo "korvelt / $1: $(echo "scale=2; $console / $2" | bc)"
}

# The line is raw already (the peer made it so): cat passes it on as it is.
start_peer cat
catted=$(run_pane cat "sh -c 'echo cat ready; exec cat $line'" "cat ready")
stop_peer
echo "cat: last line shown after ${catted} s"
ratio cat "$catted"

if command -v picocom >/dev/null; then
  start_peer picocom
  picocom=$(run_pane picocom "picocom -b 9600 $line" "Terminal ready")
  stop_peer
  echo "picocom: last line shown after ${picocom} s"
  ratio picocom "$picocom"
else
  echo "picocom: not installed"
fi
exit "$complete"
