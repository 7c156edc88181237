#!/usr/bin/env bash
# The demo in a real terminal: it draws its menu bar and status line, a menu
# opens with Alt+F, Alt+X quits, and the terminal is left as it was found.
set -euo pipefail
program=$1
source "$(dirname "$0")/tmux_helpers.sh"
e2e_start

# The modes after the run are saved before "exit=" shows, so they are in
# the file once the pane shows it.
e2e_keys "stty -g > before.txt; $program; s=\$?; stty -g > after.txt; echo \"exit=\$s\"" Enter
e2e_wait_for 'Alt\+X.*Exit'
e2e_screen | head -1 | grep -q 'File' || { echo "no menu bar"; e2e_screen; exit 1; }

e2e_keys M-f
e2e_wait_for 'Message box'

e2e_keys Escape
e2e_keys M-x
e2e_wait_for 'exit=0'

cmp -s "$E2E_DIR/before.txt" "$E2E_DIR/after.txt" || { echo "terminal modes not restored"; exit 1; }
echo "demo end-to-end: ok"
