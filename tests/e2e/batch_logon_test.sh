#!/usr/bin/env bash
# A batch file logs on by itself: in MPT mode "!MM" sends MM, the exchange
# asks for the password and is ready for it, the batch sends the stored MMC
# password in place of its next line, and once the exchange has accepted it
# that line follows, all without F7.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
password='K7-SECRET'
sim_start "$1" "$2" --password "$password"

make_default_cfg
cfg_set_byte 4 1  # MPT mode
cfg_set_string 428 12 "$password"
printf '!MM\r\nDISPLAY-ALARM;\r\n' >"$E2E_DIR/LOGON.MMC"
console_start
e2e_wait_for ' MPT '

e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_keys -l 'LOGON.MMC'
e2e_keys Enter
e2e_wait_for 'PASSWORD ACCEPTED'
sim_wait_sent $'MM\r<password>\rDISPLAY-ALARM;\r'
e2e_wait_for '4 ALARMS ACTIVE'
e2e_wait_for 'NOBAT'
e2e_screen | grep -qF "$password" && fail "the password shows on the terminal window"

console_quit
echo "batch log-on end-to-end: ok"
