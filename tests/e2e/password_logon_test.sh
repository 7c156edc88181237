#!/usr/bin/env bash
# Log-on after a break: F9 sends the break (a pseudo-terminal cannot carry
# it, so SIGUSR1 makes the simulator act as if it had seen one), the exchange
# asks "PASSWORD:", and Alt+W sends the stored MMC password with ";" and LF:
# the exchange accepts it. The password shows nowhere on the screen and is
# not kept in the history.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
password='K7-SECRET'
sim_start "$1" "$2" --password "$password"

make_default_cfg
cfg_set_string 428 12 "$password"
console_start

e2e_keys F9
kill -USR1 "$SIM_PID"
e2e_wait_for 'PASSWORD:'
e2e_keys M-w
e2e_wait_for 'PASSWORD ACCEPTED'
sim_wait_sent $'<password>;\n'
sim_expect_sent $'<password>;\n'  # the simulator logs the password's place, not its characters
e2e_screen | grep -qF "$password" && fail "the password shows on the terminal window"
e2e_keys F6
e2e_wait_for '^PASSWORD ACCEPTED'
e2e_screen | grep -qF "$password" && fail "the password shows on the screen window"
e2e_keys F6
e2e_wait_for 'NO LOGFILE!'

console_quit
grep -qF "$password" "$E2E_DIR/KORVELT.HIS" && fail "the password is in the history file"
echo "password log-on end-to-end: ok"
