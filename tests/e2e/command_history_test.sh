#!/usr/bin/env bash
# The command history keeps only lines that were sent and are longer than
# three characters: texts left on the command line when it loses the focus
# (F6 to the screen window and back) or when the list opens (F8) stay out,
# as does a short command that was sent. KORVELT.HIS and the F8 list show
# the sent commands, as typed, the newest first.
# Usage: command_history_test.sh CONSOLE
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
e2e_start
e2e_start_peer
CONSOLE=$1
SIM_LINE=$PEER_LINE

# to_screen_window_and_back: F6 brings the screen window (no frame) to the
# front, then F6 the terminal window (titled by its log) again.
to_screen_window_and_back() {
  e2e_keys F6
  for _ in $(seq 50); do e2e_screen | grep -q 'NO LOGFILE' || break; sleep 0.1; done
  e2e_screen | grep -q 'NO LOGFILE' && fail "F6 did not bring the screen window to the front"
  e2e_keys F6
  e2e_wait_for 'NO LOGFILE'
}

console_start
e2e_keys -l 'y'
e2e_wait_for '║ y  '
to_screen_window_and_back
e2e_keys BSpace
e2e_keys -l 'sl'
e2e_keys F8
e2e_wait_for '<empty>'
e2e_keys Escape
for _ in $(seq 50); do e2e_screen | grep -q '<empty>' || break; sleep 0.1; done
e2e_keys BSpace BSpace
e2e_keys -l 'STREAM:LINES=400'
to_screen_window_and_back
e2e_wait_for 'STREAM:LINES=400'
e2e_keys C-y
console_mmc 'ab'
peer_wait_received $'AB;\n'
console_mmc 'disp-x'
peer_wait_received $'AB;\nDISP-X;\n'
console_mmc 'disp-y'
peer_wait_received $'AB;\nDISP-X;\nDISP-Y;\n'

e2e_keys F8
e2e_wait_for 'disp-x;'
e2e_screen | grep -Eq 'STREAM|sl |ab;' && fail "the F8 list holds a line that was not recorded"
e2e_keys Escape
console_quit
[ "$(history_texts 100)" = $'disp-y;\ndisp-x;' ] || fail "KORVELT.HIS holds: $(history_texts 100 | tr '\n' '|')"
echo "command history end-to-end: ok"
