#!/usr/bin/env bash
# Keys on the wire in VAX mode, as a terminal sends them: Esc goes out as
# ESC (no "Close" menu entry catches it while the terminal window, which has
# no close box, is in front); Up and PgDn go out as the host's cursor and
# paging sequences while Shift+Up scrolls and sends nothing; with the keypad
# in application mode the terminal is switched to keypad transmit, and
# keypad 5 goes out as ESC O u.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

make_default_cfg
cfg_set_byte 4 2    # LinkMode VAX
cfg_set_byte 448 1  # KeypadAppMode
console_start
e2e_wait_for 'VAX'

e2e_keys Escape
sim_wait_sent $'\e'
e2e_keys Up
sim_wait_sent $'\e\e[A'
e2e_keys S-Up
e2e_keys PageDown
sim_wait_sent $'\e\e[A\e[6~'
e2e_keys KP5
sim_wait_sent $'\e\e[A\e[6~\eOu'
sim_expect_sent $'\e\e[A\e[6~\eOu'

console_quit
echo "VAX keys end-to-end: ok"
