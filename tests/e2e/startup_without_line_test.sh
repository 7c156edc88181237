#!/usr/bin/env bash
# Starting with a COM2 that does not exist and with option letters that carry
# no number: the console reports the line in an error box while it starts,
# ignores the options, and after Enter runs on (the clock appears) until
# Alt+X ends it with status 0.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/tmux_helpers.sh"
e2e_start

e2e_keys "KORVELT_COM2=$E2E_DIR/no-such-line $program C d; echo \"exit=\$?\"" Enter
e2e_wait_for 'Cannot open COM2'
e2e_keys Enter
e2e_wait_for '[0-9]{2}:[0-9]{2}:[0-9]{2} *$'
# The clock shows while the box is up too: wait for the box to go.
e2e_wait_gone 'Cannot open COM2' || { echo "the box is still shown"; exit 1; }
e2e_keys M-x
e2e_wait_for 'exit=[0-9]+'
e2e_screen | grep -q 'exit=0' || { echo "the console did not end with status 0"; e2e_screen; exit 1; }
echo "start-up without a line end-to-end: ok"
