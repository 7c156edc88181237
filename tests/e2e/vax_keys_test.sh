#!/usr/bin/env bash
# Keys on the wire in VAX mode, as a terminal sends them: Esc goes out as
# ESC (no "Close" menu entry catches it while the terminal window, which has
# no close box, is in front).
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

make_default_cfg
cfg_set_byte 4 2  # LinkMode VAX
console_start
e2e_wait_for 'VAX'

e2e_keys Escape
sim_wait_sent $'\e'
sim_expect_sent $'\e'

console_quit
echo "VAX keys end-to-end: ok"
