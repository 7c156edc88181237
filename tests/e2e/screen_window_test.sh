#!/usr/bin/env bash
# The terminal screen window: after VT100; F6 brings it to the front and it
# shows the exchange's screen as a VT100 draws it (DEC line-drawing box as
# box glyphs, texts at the addressed places, no escape sequences as text);
# F6 again brings the terminal window back.
# Usage: screen_window_test.sh CONSOLE SIMULATOR DATA_DIR (with KORVELT.ANS)
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
cp "$3/KORVELT.ANS" "$E2E_DIR/"

console_start
console_mmc 'vt100'
sim_wait_sent $'VT100;\n'
e2e_wait_for 'UNDERLINE: END'  # the scroll-back has the whole screen's text

e2e_keys F6
e2e_wait_for '└─{50}┘'
# The pane's row 0 is the menu bar, row 1 the screen window's command line;
# the VT100 screen starts on row 2.
while read -r row column text; do
  screen_has_at "$row" "$column" "$text" || fail "not at row $row, column $column: $text"
done <<'PLACES'
2 0 S12-SIM VT100 TEST SCREEN
4 9 ┌──────────────────────────────────────────────────┐
5 9 │
5 60 │
5 11 BOLD: S12 OPERATOR PORT
6 11 REVERSE: ALARM SUMMARY
10 11 UNDERLINE: END
11 9 └──────────────────────────────────────────────────┘
PLACES
e2e_screen | grep -Eq '\[[0-9;]*[HJm]|lqqq|NO LOGFILE' && fail "not the drawn screen in front"

e2e_keys F6
e2e_wait_for '╔═+ NO LOGFILE! '
sim_expect_sent $'VT100;\n'

console_quit
echo "screen window end-to-end: ok"
