#!/usr/bin/env bash
# The Batchfile dialog: F4 lists the batch files of the current directory;
# Start runs the chosen one, each line paced by the exchange's ETX (in MMC
# mode the first waits for Force), and the status item shows the batch
# running and then none. Erase asks "will be erased for ever!" and, on OK,
# deletes the file and shows the dialog again.
# Usage: batchfile_dialog_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
printf 'DISPLAY-ALARM;\r\n!wait 1\r\ndisplay-exch-data;\r\n' >"$E2E_DIR/NIGHT.MML"
printf 'OLD;\r\n' >"$E2E_DIR/OLD.MML"

console_start
e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_wait_for 'NIGHT.MML'
e2e_wait_for 'OLD.MML'
e2e_keys -l 'NIGHT.MML'
e2e_keys Enter
e2e_wait_for 'BRUN0'
# The first line waits for the exchange or Force: nothing may go out, which
# only a quiet while can show.
sleep 0.3
sim_expect_sent ''
e2e_keys F7
sim_wait_sent $'DISPLAY-ALARM;\n'
e2e_wait_for 'NOBAT'
sim_wait_sent $'DISPLAY-ALARM;\ndisplay-exch-data;\n'
e2e_wait_for 'PROCESSOR LOAD'

e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_keys -l 'OLD.MML'
e2e_keys M-e
e2e_wait_for 'will be erased for ever!'
e2e_keys Enter
e2e_wait_for 'Batchfile'
for _ in $(seq 30); do [ -e "$E2E_DIR/OLD.MML" ] || break; sleep 0.1; done
[ -e "$E2E_DIR/OLD.MML" ] && fail "the erased file is still there"
[ -e "$E2E_DIR/NIGHT.MML" ] || fail "the other batch file went too"
e2e_keys Escape
e2e_wait_gone 'will be erased' || fail "the question is still shown"
console_quit
echo "batchfile dialog end-to-end: ok"
