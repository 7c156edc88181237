#!/usr/bin/env bash
# vttest, a real VT100 host program, on the far end of a null-modem made of
# two pseudo-terminal pairs and a relay (pty_relay.py), with the console as
# its terminal: VAX mode, the screen window in front, the 28-line screen, so
# that vttest's 25 x 80 screen is the window's grid. The script types the
# keys of vttest/steps.txt and compares each screen the window then shows
# with the stored one of vttest/ (rows 1 to 25 of the window).
# Usage: vttest_test.sh CONSOLE DATA_DIR (with KORVELT.ANS)
# VTTEST_RECORD=DIR stores every screen, once it stays still, in DIR instead.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/sim_helpers.sh"
CONSOLE=$1
fixtures="$here/vttest"
RELAY_DIR=""
RELAY_PID=""

relay_cleanup() {
  if [ -n "$RELAY_PID" ]; then
    kill "$RELAY_PID" 2>/dev/null || true
    wait "$RELAY_PID" 2>/dev/null || true
  fi
  [ -n "$RELAY_DIR" ] && rm -rf "$RELAY_DIR"
  e2e_cleanup
}

# The window's 25 rows: the pane's rows 2 to 26, below the menu bar and the
# window's command line.
window_rows() { e2e_screen | sed -n '3,27p'; }

host_bytes() { stat -c %s "$RELAY_DIR/host.log" 2>/dev/null || echo 0; }

# expect_screen NAME BYTES: waits until vttest has written more than BYTES
# (its answer to the keys just typed: two screens in a row may look alike),
# the window shows vttest/NAME.txt and vttest has written nothing more for a
# fifth of a second (it waits for the next key).
expect_screen() {
  local want="$fixtures/$1.txt" i before=$2 size
  for ((i = 0; i < 150; i++)); do
    size=$(host_bytes)
    if [ "$size" -gt "$before" ] && [ "$(window_rows)" = "$(cat "$want")" ]; then
      sleep 0.2
      [ "$(host_bytes)" = "$size" ] && return 0
    fi
    sleep 0.1
  done
  echo "screen $1 differs (< expected, > shown):" >&2
  diff "$want" <(window_rows) >&2 || true
  fail "vttest screen $1"
}

# wait_for_host BYTES: waits until vttest has written more than BYTES, its
# answer to the keys of a step whose screen is not compared.
wait_for_host() {
  local i
  for ((i = 0; i < 150; i++)); do
    [ "$(host_bytes)" -gt "$1" ] && return 0
    sleep 0.1
  done
  fail "vttest did not answer"
}

# record_screen NAME: stores the window's rows once they show something and
# stayed still for two seconds.
record_screen() {
  local last="" now
  while now=$(window_rows); [ -z "$now" ] || [ "$now" != "$last" ]; do
    last=$now
    sleep 2
  done
  printf '%s\n' "$now" >"$VTTEST_RECORD/$1.txt"
}

e2e_start
trap relay_cleanup EXIT
cp "$2/KORVELT.ANS" "$E2E_DIR/"
RELAY_DIR=$(mktemp -d)
python3 "$here/pty_relay.py" "$RELAY_DIR/line" "$RELAY_DIR/host.log" vttest 25x80.132 &
RELAY_PID=$!
for _ in $(seq 50); do [ -s "$RELAY_DIR/line" ] && break; sleep 0.1; done
SIM_LINE=$(cat "$RELAY_DIR/line")

console_start
e2e_keys M-m M-m
e2e_wait_for ' VAX +COM2'
e2e_keys F6
kill -USR1 "$RELAY_PID"

while read -r keys screen; do
  [ -z "$keys" ] || [ "${keys:0:1}" = "#" ] && continue
  # The first screen is vttest's answer to its start.
  before=0
  [ "$keys" = "-" ] || before=$(host_bytes)
  # shellcheck disable=SC2086  # the keys are separate tmux key names
  [ "$keys" = "-" ] || e2e_keys ${keys//+/ }
  if [ "$screen" = "-" ]; then
    wait_for_host "$before"
  elif [ -n "${VTTEST_RECORD:-}" ]; then
    record_screen "$screen"
  else
    expect_screen "$screen" "$before"
  fi
done <"$fixtures/steps.txt"

# 0 ends vttest, and the relay with it.
e2e_keys 0 Enter
for _ in $(seq 50); do kill -0 "$RELAY_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$RELAY_PID" 2>/dev/null && fail "vttest did not end"
RELAY_PID=""
console_quit
echo "vttest end-to-end: ok"
