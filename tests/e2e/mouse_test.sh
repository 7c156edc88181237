#!/usr/bin/env bash
# The mouse as a terminal reports it: the wheel over the scroll-back scrolls
# it back and forth; in an editor, Shift with a click extends the selection
# from the cursor, and Shift+Del then cuts exactly that.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

console_start
console_mmc 'display-trunk-list'
e2e_wait_for 'END OF OUTPUT'  # the whole answer is in
for _ in 1 2 3 4 5 6 7 8; do e2e_mouse 64 40 10; done  # eight notches up: 24 lines
e2e_wait_for '010-0[0-9] '
e2e_screen | grep -q '300 TRUNKS LISTED' && fail "the wheel left the end in view"
for _ in 1 2 3 4 5 6 7 8; do e2e_mouse 65 40 10; done
e2e_wait_for 'END OF OUTPUT'

e2e_keys M-f
e2e_wait_for 'New file'
e2e_keys n
e2e_wait_for 'Untitled'
e2e_keys -l 'ABCDEFGH'
e2e_wait_for '║ABCDEFGH'
e2e_click 3 2        # before C
e2e_mouse 4 6 2      # Shift and a click before F
e2e_keys S-DC
e2e_wait_for '║ABFGH '
sim_expect_sent $'DISPLAY-TRUNK-LIST;\n'

e2e_keys M-x
e2e_wait_for 'Save untitled file\?'
e2e_keys n
e2e_wait_for "exit$CONSOLE_RUNS=0"
echo "mouse end-to-end: ok"
