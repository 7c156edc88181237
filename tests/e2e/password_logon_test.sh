#!/usr/bin/env bash
# PSW (Alt+W) before the exchange has asked for a password asks first, No
# the default: Enter sends nothing. Log-on after a break: F9 sends the break (a pseudo-terminal cannot carry
# it, so SIGUSR1 makes the simulator act as if it had seen one), the exchange
# asks "PASSWORD:", and Alt+W sends the stored MMC password with ";" and LF:
# the exchange accepts it. The password shows nowhere on the screen and is
# not kept in the history, nor when it is typed by hand at the request.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
password='K7-SECRET'
sim_start "$1" "$2" --password "$password"

# wait_shown_times TEXT COUNT: waits until the pane shows TEXT on COUNT lines.
wait_shown_times() {
  for ((i = 0; i < 100; i++)); do
    [ "$(e2e_screen | grep -cF "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

make_default_cfg
cfg_set_string 428 12 "$password"
console_start

e2e_keys M-w
e2e_wait_for 'The exchange has not asked'
e2e_screen | grep -q 'for a password\.' || fail "the question is not whole"
e2e_screen | grep -q 'Send it anyway?' || fail "the question is not whole"
e2e_keys Enter
for ((i = 0; i < 50; i++)); do e2e_screen | grep -q 'has not asked' || break; sleep 0.1; done
e2e_screen | grep -q 'has not asked' && fail "the question stays after Enter"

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

# The password typed by hand at the request goes out, and stays out of the
# history; a command typed once the exchange has answered goes in.
e2e_keys F9
kill -USR1 "$SIM_PID"
wait_shown_times 'PASSWORD:' 2 || fail "the exchange did not ask again"
console_mmc "$password"
for ((i = 0; i < 50; i++)); do
  [ "$(grep -o '<password>;' "$SIM_LOG" | wc -l)" -ge 2 ] && break
  sleep 0.1
done
[ "$(grep -o '<password>;' "$SIM_LOG" | wc -l)" -ge 2 ] || fail "the typed password did not reach the exchange"
wait_shown_times 'PASSWORD ACCEPTED' 2 || fail "the exchange did not answer the typed password"
console_mmc 'display-alarm'
sim_wait_sent $'DISPLAY-ALARM;\n'

console_quit
grep -qF "$password" "$E2E_DIR/KORVELT.HIS" && fail "the password is in the history file"
grep -qF 'display-alarm;' "$E2E_DIR/KORVELT.HIS" || fail "the command after the log-on is not in the history file"
[ "$(stat -c %a "$E2E_DIR/KORVELT.HIS")" = 600 ] || fail "KORVELT.HIS is not private to its owner"
echo "password log-on end-to-end: ok"
