#!/usr/bin/env bash
# The screen savers keep the screen while they run, on a terminal wider than
# 80 columns: the Blank saver, started by a click in the terminal's top
# right corner, covers all 120 columns and stays blank while a batch WAIT
# counts down on the (hidden) status line; a key brings the console back and
# the next key reaches the command line. A terminal resize ends the saver by
# itself, and the first key after it is the operator's. The Chaotic saver
# covers the whole width too.
# Usage: saver_cover_test.sh CONSOLE
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
e2e_start
e2e_start_peer
CONSOLE=$1
SIM_LINE=$PEER_LINE
e2e_tmux resize-window -x 120 -y 30
printf '!WAIT 25\r\n' >"$E2E_DIR/WAIT.MCS"

blank() { [ -z "$(e2e_screen | tr -d ' \n')" ]; }
# saver_up COLUMN: a click in the top right corner, then quiet until the
# console is gone from the screen.
saver_up() {
  e2e_click "$1" 0
  for _ in $(seq 100); do e2e_screen | grep -q 'COM2' || return 0; sleep 0.1; done
  fail "no saver after a click in the corner at column $1"
}
choose_saver() {
  e2e_keys M-o
  e2e_wait_for 'Screensaver'
  e2e_keys s
  e2e_wait_for 'Chaotic Screen'
  e2e_keys "$1"
  for _ in $(seq 50); do e2e_screen | grep -q 'Chaotic Screen' || return 0; sleep 0.1; done
  fail "the saver menu stayed open"
}
# typed_reaches TEXT: TEXT and ";" typed on the command line reach the
# exchange, upper-cased, whole.
typed_reaches() {
  : >"$PEER_DIR/received"
  console_mmc "$1"
  local want
  want=$(hex_of_text "$(echo "$1" | tr a-z A-Z);"$'\n')
  for _ in $(seq 100); do [ "$(hex_of_file "$PEER_DIR/received")" = "$want" ] && return 0; sleep 0.1; done
  fail "the exchange received $(od -An -c "$PEER_DIR/received"), not $1;"
}

console_start
choose_saver b
e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_keys -l 'WAIT.MCS'
e2e_keys Enter
e2e_wait_for 'F7Force +2[0-9] '

saver_up 119
for _ in $(seq 50); do blank && break; sleep 0.1; done
# Three seconds of the WAIT's countdown: nothing is drawn over the saver.
for _ in $(seq 30); do
  blank || fail "the console was drawn over the saver"
  sleep 0.1
done
e2e_keys x
e2e_wait_for 'F7Force +[12][0-9] '
e2e_keys Escape
e2e_wait_for 'NOBAT'
# Esc ends the batch and, typed on the command line, goes to the exchange
# too: let it arrive before the next check starts its count afresh.
peer_wait_received_in "$PEER_DIR" $'\e'
typed_reaches 'dis'

saver_up 119
for _ in $(seq 50); do blank && break; sleep 0.1; done
blank || fail "the Blank saver does not cover the terminal"
e2e_tmux resize-window -x 100 -y 30
e2e_wait_for 'COM2 +9600 +7E1'
typed_reaches 'abc'

e2e_tmux resize-window -x 120 -y 30
e2e_wait_for 'COM2 +9600 +7E1'
choose_saver c
saver_up 119
e2e_wait_for '██'
e2e_screen | grep -Eq '[═║]|File|COM2' && fail "the Chaotic saver left the console visible"

e2e_keys x
e2e_wait_for 'COM2 +9600 +7E1'
console_quit
echo "saver cover end-to-end: ok"
