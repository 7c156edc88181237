#!/usr/bin/env bash
# Esc ends a running batch: a batch whose first line waits for Force shows
# as running; Esc typed in the terminal window ends it (the status item
# shows no batch), goes out on the line as ESC, and a Force afterwards sends
# none of the batch's lines.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
printf 'DISPLAY-ALARM;\r\ndisplay-exch-data;\r\n' >"$E2E_DIR/NIGHT.MML"

console_start
e2e_wait_for 'NOBAT'
e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_keys -l 'NIGHT.MML'
e2e_keys Enter
e2e_wait_for 'BRUN0'
e2e_keys Escape
e2e_wait_for 'NOBAT'
sim_wait_sent $'\e'
# Force after the end sends nothing: the next thing on the line is a typed
# command, which goes out behind whatever F7 would have sent.
e2e_keys F7
console_mmc 'help'
sim_wait_sent $'\eHELP;\n'
sim_expect_sent $'\eHELP;\n'

console_quit
echo "batch escape end-to-end: ok"
