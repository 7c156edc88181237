#!/usr/bin/env bash
# The MMC look-up through the whole console: Tools / MMC-Layout with a part
# of a mnemonic shows the match list of the sample data; the entry chosen
# opens its layout in a viewer window; the result file is gone afterwards
# and the viewer's copy goes when its window closes.
# Usage: mmc_layout_test.sh CONSOLE SIMULATOR DATA_DIR GENERATOR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
(cd "$E2E_DIR" && "$4" zentrix --set-config) || fail "the sample data were not written"

console_start
e2e_keys M-t
e2e_wait_for 'MMC-Layout'
e2e_keys m
e2e_wait_for 'MMC-Info'
e2e_keys -l 'display-subscr'
e2e_wait_for 'DISPLAY-SUBSCR'
e2e_keys Enter
e2e_wait_for '2 MMC-Commands with DISPLAY-SUBSCR'
e2e_wait_for 'DISPLAY-SUBSCR +00100'
e2e_wait_for 'DISPLAY-SUBSCR +00103'
e2e_keys Enter
e2e_wait_for 'MMC-Info for  DISPLAY-SUBSCR'
e2e_wait_for 'Command Reference Number: 100'
e2e_wait_for '01 DN        001    001 ACTIVE       002 BLOCKED      003 FREE'
[ ! -e "$E2E_DIR/KORVELT.\$\$\$" ] || fail "KORVELT.\$\$\$ was left behind"
[ -e "$E2E_DIR/\$TXTTMP\$.\$1" ] || fail "no viewer copy while the window is open: $(ls "$E2E_DIR")"

e2e_keys Escape
for _ in $(seq 50); do [ -e "$E2E_DIR/\$TXTTMP\$.\$1" ] || break; sleep 0.1; done
[ ! -e "$E2E_DIR/\$TXTTMP\$.\$1" ] || fail "the viewer copy stayed after its window closed"
sim_expect_sent ''

console_quit
echo "MMC layout end-to-end: ok"
