#!/usr/bin/env bash
# Clicks reach the windows after a menu has been open: with an editor window
# in front, Alt+F and Esc, then a click on the terminal window behind it
# brings the terminal window to the front.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

console_start
e2e_keys M-f
e2e_wait_for 'New file'
e2e_keys n
e2e_wait_for 'Untitled'

e2e_keys M-f
e2e_wait_for 'New file'
e2e_keys Escape
for _ in $(seq 50); do e2e_screen | grep -q 'New file' || break; sleep 0.1; done
e2e_screen | grep -q 'New file' && fail "the menu did not close"
e2e_click 70 10
e2e_wait_for '═ NO LOGFILE! ═'
e2e_screen | grep -q 'Untitled' && fail "the editor is still in front"

console_quit
echo "click after a menu end-to-end: ok"
