#!/usr/bin/env bash
# The editor: File / New file opens an untitled editor window; two typed
# lines saved with File / Save as... under a name typed into the file
# dialog make a file holding exactly those lines, each ended by CR LF.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

console_start
console_new_file
e2e_keys -l 'Trunk 001-01 checked'
e2e_keys Enter
e2e_keys -l 'Alarm 0012: cleared at 10:30'
e2e_keys Enter
e2e_wait_for 'Alarm 0012: cleared at 10:30'

e2e_keys M-f
e2e_wait_for 'Save as'
e2e_keys a
e2e_wait_for 'Save file as'
e2e_keys -l 'notes.txt'
e2e_wait_for 'notes\.txt'
e2e_keys Enter
e2e_wait_for "═ $E2E_DIR/notes\.txt ═"  # the window takes the file's name

[ -f "$E2E_DIR/notes.txt" ] || fail "no notes.txt in the working directory: $(ls "$E2E_DIR")"
[ "$(hex_of_file "$E2E_DIR/notes.txt")" = \
  "$(hex_of_text $'Trunk 001-01 checked\r\nAlarm 0012: cleared at 10:30\r\n')" ] ||
  fail "notes.txt holds: $(od -c "$E2E_DIR/notes.txt")"
sim_expect_sent ''  # editing sends nothing to the exchange

console_quit
echo "editor save end-to-end: ok"
