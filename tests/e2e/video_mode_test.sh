#!/usr/bin/env bash
# Video modes in an 80 x 50 pane: 50 lines put the status line on the last
# row; after 25 lines straight from 50, and after 43, 30, 34 and then 25
# lines, every row below the screen is blank (no stale status line or window
# rows).
# Usage: video_mode_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

# pane_row ROW: the pane's row ROW (from 0) as text.
pane_row() { e2e_screen | sed -n "$(($1 + 1))p"; }

# video_mode KEY: the Options menu's Videomode entry KEY.
video_mode() {
  e2e_keys M-o
  e2e_wait_for '~?Videomode|Videomode'
  e2e_keys v
  e2e_wait_for '50 Lines'
  e2e_keys "$1"
}

# switch_to KEY LAST_ROW: the mode of the Videomode entry KEY, with the
# status line on the pane's row LAST_ROW.
switch_to() {
  video_mode "$1"
  for _ in $(seq 50); do pane_row "$2" | grep -Eq 'COM2 +9600' && break; sleep 0.1; done
  pane_row "$2" | grep -Eq 'COM2 +9600' || fail "no status line on row $2"
}
# blank_below_25: every row of the pane below 25 lines is blank.
blank_below_25() {
  for row in $(seq 25 49); do
    [ -z "$(pane_row "$row" | tr -d ' ')" ] || fail "row $row is not blank with 25 lines"
  done
}

console_start
switch_to 5 49
switch_to 2 24
blank_below_25

# 50 -> 43 -> 30 -> 34 -> 25, each time the status line on the last row.
for step in 5:49 4:42 0:29 3:33 2:24; do switch_to "${step%%:*}" "${step##*:}"; done
blank_below_25

console_quit
echo "video mode end-to-end: ok"
