#!/usr/bin/env bash
# The file viewer through the whole console: File / Readme.txt opens
# README.TXT in a viewer window; three viewer windows stand one column and
# one row apart from column 1, row 3 of the desktop, the newest in front.
# Usage: file_viewer_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
cp "$3/README.TXT" "$E2E_DIR/"

open_readme() {
  e2e_keys M-f
  e2e_wait_for 'Readme\.txt'
  e2e_keys r
}

console_start
open_readme
e2e_wait_for 'README\.TXT'
e2e_wait_for 'KORVELT - operator console for S12 exchanges'
e2e_keys PageDown
e2e_wait_for 'Up/Down, PgUp/PgDn'
open_readme
open_readme
for _ in $(seq 50); do [ -e "$E2E_DIR/\$TXTTMP\$.\$3" ] && break; sleep 0.1; done
[ -e "$E2E_DIR/\$TXTTMP\$.\$3" ] || fail "the third viewer made no copy: $(ls "$E2E_DIR")"

# Desktop row 3 is screen row 4 (the menu bar is row 0): the frames' corners
# stand at (1, 4), (2, 5) and (3, 6), the front one drawn with double lines.
corner() { e2e_screen | python3 -c "import sys; print(sys.stdin.read().split('\n')[$2][$1])"; }
for _ in $(seq 50); do [ "$(corner 3 6)" = "╔" ] && break; sleep 0.1; done
[ "$(corner 1 4)" = "┌" ] || fail "the oldest viewer is not at 1,3"
[ "$(corner 2 5)" = "┌" ] || fail "the second viewer is not at 2,4"
[ "$(corner 3 6)" = "╔" ] || fail "the newest viewer is not at 3,5 in front"

console_quit
[ -z "$(ls "$E2E_DIR" | grep TXTTMP || true)" ] || fail "viewer copies were left: $(ls "$E2E_DIR")"
echo "file viewer end-to-end: ok"
