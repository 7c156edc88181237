#!/usr/bin/env bash
# A click into the scroll-back (or the screen window's grid) gives it the
# focus, and keys then go one by one to the exchange: the command line says
# so in place of its text, and Tab brings the command line back with the
# text it held.
# Usage: direct_typing_test.sh CONSOLE
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
e2e_start
e2e_start_peer
CONSOLE=$1
SIM_LINE=$PEER_LINE
notice='Keys go one by one to the exchange'


console_start
e2e_keys -l 'sl'
e2e_wait_for '║ sl  '
e2e_click 30 10
e2e_wait_for "║ $notice"
e2e_keys -l 'ss'
peer_wait_received 'SS'
e2e_keys Tab
e2e_wait_for '║ sl  '
e2e_screen | grep -q "$notice" && fail "the notice stayed after Tab"
e2e_keys End  # the text comes back selected, and typing would replace it
console_mmc 'x'
peer_wait_received $'SSSLX;\n'

# The screen window: its grid takes the focus the same way.
e2e_keys F6
for _ in $(seq 50); do e2e_screen | grep -q 'NO LOGFILE' || break; sleep 0.1; done
e2e_click 30 10
e2e_wait_for "^ *$notice"
e2e_keys -l 'q'
peer_wait_received $'SSSLX;\nQ'
e2e_keys Tab
for _ in $(seq 50); do e2e_screen | grep -q "$notice" || break; sleep 0.1; done
e2e_screen | grep -q "$notice" && fail "the notice stayed after Tab in the screen window"
console_quit
echo "direct typing end-to-end: ok"
