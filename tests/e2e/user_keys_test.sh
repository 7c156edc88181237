#!/usr/bin/env bash
# User keys: the key file's texts show in the User menu without their
# labels; Alt+F1 runs its two lines as a batch paced by the exchange; a key
# whose text holds "{" pauses its batch there, and a user key pressed
# meanwhile is refused with "Userkeys not availible!". The temporary batch
# file goes when the console ends.
# Usage: user_keys_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
printf 'Alarms|DISPLAY-ALARM;|display-exch-data;\r\nPause|HALF{REST\r\n' >"$E2E_DIR/KORVELT.KEY"

console_start
e2e_keys M-u
e2e_wait_for 'DISPLAY-ALARM;.+display-exch- +Alt\+F1'
e2e_wait_for 'HALF\{REST +Alt\+F2'
e2e_keys Escape
e2e_wait_gone 'Alt\+F1' || fail "the user key dialog stays"
# An ETX from the exchange first: a batch in MMC mode waits for one. The
# answer to HELP ends with it, right behind "END OF OUTPUT".
console_mmc 'help'
sim_wait_sent $'HELP;\n'
e2e_wait_for 'END OF OUTPUT'
e2e_keys M-F1
sim_wait_sent $'HELP;\nDISPLAY-ALARM;\ndisplay-exch-data;\n'
e2e_wait_for 'PROCESSOR LOAD'
e2e_wait_for 'NOBAT'
[ -e "$E2E_DIR/KORVELT.TMP" ] || fail "the key's batch file is not there"

e2e_keys M-F2
e2e_wait_for 'BWAIT'
sim_wait_sent $'HELP;\nDISPLAY-ALARM;\ndisplay-exch-data;\nHALF'
e2e_keys M-F1
e2e_wait_for 'Userkeys not availible!'
e2e_wait_for 'KORVELT.TMP is still running'
e2e_keys Enter
e2e_wait_gone 'KORVELT.TMP is still running' || fail "the box stays after Enter"
e2e_keys M-b
e2e_wait_for 'NOBAT'
sim_expect_sent $'HELP;\nDISPLAY-ALARM;\ndisplay-exch-data;\nHALF'
console_quit
[ -e "$E2E_DIR/KORVELT.TMP" ] && fail "KORVELT.TMP is left behind"
echo "user keys end-to-end: ok"
