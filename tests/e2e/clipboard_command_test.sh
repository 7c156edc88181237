#!/usr/bin/env bash
# A command copied in an editor goes onto the terminal window's command line:
# Ctrl+Ins copies the first line of a batch file opened for editing, Shift+Ins
# pastes it on the command line, and the ";" typed after it sends it to the
# exchange, which answers it.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
printf 'display-alarm\r\nHELP;\r\n' >"$E2E_DIR/CMD.MMC"
console_start

e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_keys -l 'CMD.MMC'
e2e_keys M-d
e2e_wait_for 'CMD\.MMC ═'
e2e_keys C-PageUp Home S-End C-Insert
e2e_keys M-1
e2e_wait_for 'NO LOGFILE!'
e2e_keys S-Insert
e2e_wait_for '║ display-alarm +▐↓▌║'
e2e_keys -H 3b
sim_wait_sent $'DISPLAY-ALARM;\n'
e2e_wait_for '4 ALARMS ACTIVE'

console_quit
echo "clipboard to command line end-to-end: ok"
