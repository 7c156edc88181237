#!/usr/bin/env bash
# The console in an empty directory: it shows the menu bar, the clock and the
# status line with "COM2 9600 7E1" on row 27 of the 28-line default screen,
# and Alt+X leaves a 1495-byte KORVELT.CFG readable by its owner only and a
# KORVELT.HIS.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/tmux_helpers.sh"
e2e_start

e2e_start_peer

e2e_console "$program" "$PEER_LINE"
e2e_wait_for 'COM2 +9600 +7E1'
screen=$(e2e_screen)
row27=$(sed -n 28p <<<"$screen")
grep -Eq 'COM2 +9600 +7E1' <<<"$row27" || { echo "status line not on row 27:"; echo "$screen"; exit 1; }
head -1 <<<"$screen" | grep -Eq 'File +Edit +Options' || { echo "no menu bar"; echo "$screen"; exit 1; }
head -1 <<<"$screen" | grep -Eq '[0-9]{2}:[0-9]{2}:[0-9]{2} *$' || { echo "no clock"; echo "$screen"; exit 1; }

e2e_keys M-x
e2e_wait_for 'exit=0'
cfg="$E2E_DIR/KORVELT.CFG"
[ "$(stat -c %s "$cfg")" = 1495 ] || { echo "KORVELT.CFG is not 1495 bytes"; exit 1; }
[ "$(stat -c %a "$cfg")" = 600 ] || { echo "KORVELT.CFG mode is $(stat -c %a "$cfg")"; exit 1; }
[ -f "$E2E_DIR/KORVELT.HIS" ] || { echo "no KORVELT.HIS"; exit 1; }
echo "console start end-to-end: ok"
