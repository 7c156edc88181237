#!/usr/bin/env bash
# A line whose output is suspended (a transmitter that takes nothing): a
# command typed then never holds the console, which keeps taking keys at
# once; after 10 s without a byte taken the console says so once, in a box
# that takes no key typed before it, and the unsent command is back on the
# command line. Once the line goes again it is sent, and nothing of the
# dropped queue comes out before it.
# Usage: stalled_line_test.sh CONSOLE
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/sim_helpers.sh"
e2e_start
e2e_start_peer

# peer_do NAME: the stand-in exchange's line takes the action, and is done with it.
peer_do() {
  touch "$PEER_DIR/$1"
  for _ in $(seq 50); do [ -e "$PEER_DIR/$1" ] || return 0; sleep 0.1; done
  fail "the exchange did not $1 its line"
}

e2e_console "$program" "$PEER_LINE" 1
e2e_wait_for 'COM2 +9600 +7E1'
peer_do suspend
console_mmc 'display-alarm'
e2e_keys -l 'xyz'
shown=""
for _ in $(seq 5); do
  if e2e_screen | grep -q '^║ xyz '; then shown=yes; break; fi
  sleep 0.1
done
[ -n "$shown" ] || fail "keys typed after the command did not act within 0.5 s"
e2e_keys BSpace BSpace BSpace
e2e_wait_for '^║  ' 2

e2e_wait_for 'has taken nothing' 15
e2e_screen | grep -q 'from the line for 10 s' || fail "the box does not say how long"
e2e_screen | grep -q '^║ display-alarm ' || fail "the unsent command is not back on the command line"
e2e_keys Enter
for _ in $(seq 50); do e2e_screen | grep -q 'has taken nothing' || break; sleep 0.1; done
e2e_screen | grep -q 'has taken nothing' && fail "the box stays after Enter"
[ -s "$PEER_DIR/received" ] && fail "the exchange received $(hex_of_file "$PEER_DIR/received") while suspended"

peer_do resume
e2e_keys -H 3b
peer_expect_received $'DISPLAY-ALARM;\n'
e2e_keys M-x
e2e_wait_for 'exit1=0'
echo "stalled line end-to-end: ok"
