#!/usr/bin/env bash
# Alt+X after an MMC: the console ends with status 0, leaves the terminal's
# modes as it found them and the shell prompt back, and writes a 1495-byte
# KORVELT.CFG readable by its owner only and a KORVELT.HIS that holds the
# command typed; the next start finds that command in the history again.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

e2e_keys "stty -g > $SIM_DIR/before.txt" Enter
console_start
console_mmc 'display-date-time'
e2e_wait_for 'CLOCK SOURCE  : NETWORK SYNC'
console_quit
e2e_keys "stty -g > $SIM_DIR/after.txt" Enter
for ((i = 0; i < 50; i++)); do [ -s "$SIM_DIR/after.txt" ] && break; sleep 0.1; done
cmp -s "$SIM_DIR/before.txt" "$SIM_DIR/after.txt" || fail "the terminal's modes were not restored"

cfg="$E2E_DIR/KORVELT.CFG"
[ "$(stat -c %s "$cfg")" = 1495 ] || fail "KORVELT.CFG is $(stat -c %s "$cfg") bytes"
[ "$(stat -c %a "$cfg")" = 600 ] || fail "KORVELT.CFG has mode $(stat -c %a "$cfg")"
grep -aqF 'display-date-time;' "$E2E_DIR/KORVELT.HIS" || fail "KORVELT.HIS lacks the command"
sim_expect_sent $'DISPLAY-DATE-TIME;\n'

# The history list of the command line (F8) offers the command again.
console_start
e2e_keys F8
e2e_wait_for 'display-date-time;'
e2e_keys Escape
console_quit
echo "exit files end-to-end: ok"
