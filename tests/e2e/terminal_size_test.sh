#!/usr/bin/env bash
# The console's size follows the terminal: in an 82-column pane a full line
# of 80 characters from the exchange shows whole in the terminal window; in
# an 80 x 24 pane the mode chosen (50 lines) is shown cut to 24 rows and
# saved as chosen, so the next start in 80 x 50 has 50 lines again.
# Usage: terminal_size_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
line_file=$(mktemp)
# 80 characters: first and last ones that no frame or status line has.
full_line="<$(printf '%078d' 0 | tr 0 =)>"
printf '%s\r\n' "$full_line" > "$line_file"
sim_start "$1" "$2" --stream "$line_file" --stream-delay 500
rm -f "$line_file"

pane_row() { e2e_screen | sed -n "$(($1 + 1))p"; }
# wait_row ROW REGEX: waits until the pane's row ROW (from 0) matches REGEX.
wait_row() {
  for _ in $(seq 50); do pane_row "$1" | grep -Eq -- "$2" && return 0; sleep 0.1; done
  fail "row $1 does not show $2"
}

e2e_tmux resize-window -x 82 -y 30
console_start
e2e_wait_for "$full_line" || fail "the 80-character line is not shown whole at 82 columns"
console_quit

e2e_tmux resize-window -x 80 -y 24
console_start
e2e_keys M-o
e2e_wait_for 'Videomode'
e2e_keys v
e2e_wait_for '50 Lines'
e2e_keys 5
wait_row 23 'COM2 +9600'
console_quit
mode=$(od -An -tx1 -N2 "$E2E_DIR/KORVELT.CFG" | tr -d ' ')
[ "$mode" = 0301 ] || fail "an 80 x 24 pane saved the video mode $mode, not 0301 (50 lines)"

e2e_tmux resize-window -x 80 -y 50
console_start
wait_row 49 'COM2 +9600'
console_quit
echo "terminal size end-to-end: ok"
