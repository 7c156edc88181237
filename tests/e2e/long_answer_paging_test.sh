#!/usr/bin/env bash
# A long answer (300 trunk lines) ends with its last lines in view; PgUp on
# the command line pages the scroll-back back to earlier trunks, PgDn forward
# to the end again.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

console_start
console_mmc 'display-trunk-list'
sim_wait_sent $'DISPLAY-TRUNK-LIST;\n'
e2e_wait_for '300 TRUNKS LISTED'
e2e_screen | grep -q '010-30 ' || fail "the last trunk is not in view at the end"

e2e_keys PPage
e2e_wait_for '009-2[0-9] '
e2e_screen | grep -Eq '300 TRUNKS LISTED|010-30 ' && fail "PgUp left the end in view"

e2e_keys PPage
e2e_wait_for '008-[0-9]{2} '
e2e_screen | grep -q '010-1[0-9] ' && fail "the second PgUp left the page before in view"

e2e_keys NPage NPage
e2e_wait_for '300 TRUNKS LISTED'
e2e_screen | grep -q '010-30 ' || fail "PgDn did not come back to the end"
sim_expect_sent $'DISPLAY-TRUNK-LIST;\n'

console_quit
echo "long answer paging end-to-end: ok"
