#!/usr/bin/env bash
# A batch goes on whatever the operator has in front: started while another
# batch waits, it replaces that one (whose lines never go out); it keeps
# sending with the screen window in front and while a dialog is open.
# Usage: batch_behind_windows_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
printf 'NEVER;\r\n' >"$E2E_DIR/OLD.MML"
printf 'DISPLAY-ALARM;\r\n!wait 1\r\ndisplay-exch-data;\r\n' >"$E2E_DIR/NIGHT.MML"

# start_batch NAME: Start in the Batchfile dialog; the first line waits.
start_batch() {
  e2e_keys F4
  e2e_wait_for 'Batchfile'
  e2e_keys -l "$1"
  e2e_keys Enter
  e2e_wait_for 'BRUN0'
}

console_start
start_batch OLD.MML
start_batch NIGHT.MML
# The screen window comes in front, over the terminal window and its title.
e2e_keys F6
e2e_wait_gone 'NO LOGFILE!' || fail "the terminal window is still in front"
e2e_keys F7
sim_wait_sent $'DISPLAY-ALARM;\n'
# The batch's WAIT runs out while the Logfile dialog is open.
e2e_keys F3
e2e_wait_for 'Logfile'
sim_wait_sent $'DISPLAY-ALARM;\ndisplay-exch-data;\n'
e2e_screen | grep -q 'Logfile' || fail "the dialog was not open while the line went"
e2e_keys Escape
e2e_wait_for 'NOBAT'
sleep 0.3  # a quiet while: nothing more may go out after the batch's end
sim_expect_sent $'DISPLAY-ALARM;\ndisplay-exch-data;\n'
console_quit
echo "batch behind windows end-to-end: ok"
