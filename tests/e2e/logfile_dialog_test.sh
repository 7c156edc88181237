#!/usr/bin/env bash
# The Logfile dialog: Autolog on a chosen file starts the day's automatic
# log in that file's directory, the window title shows its full name and
# received lines go to it; the status item then switches logging off, and
# with logging off opens the dialog, where Replace starts a file anew and
# Append (the default button) keeps what the file holds; Edit on a log too
# large for an editor offers the viewer; Alt+L inside the dialog is its
# Autolog button, not the status line's log item.
# Usage: logfile_dialog_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
mkdir "$E2E_DIR/logs"
: >"$E2E_DIR/logs/ANY.LOG"
printf 'old line\r\n' >"$E2E_DIR/NEW.LOG"
python3 -c 'import sys; sys.stdout.write("LOGGED LINE\r\n" * 7000)' >"$E2E_DIR/BIG.LOG"
codes=(SU MO TU WE TH FR SA)
day_log="$E2E_DIR/logs/$(date +%y%m%d)${codes[$(date +%w)]}.LOG"

# click_on TEXT: a click on the first cell of TEXT in the pane.
click_on() {
  local at
  at=$(e2e_screen | python3 -c '
import sys
for row, line in enumerate(sys.stdin.read().split("\n")):
    column = line.find(sys.argv[1])
    if column >= 0:
        print(column, row)
        break
' "$1")
  [ -n "$at" ] || fail "no $1 to click on"
  # shellcheck disable=SC2086
  e2e_click $at
}

console_start
e2e_wait_for 'LOFF'
e2e_keys F3
e2e_wait_for 'Logfile'
e2e_wait_for 'Autolog'
e2e_keys -l "$E2E_DIR/logs/ANY.LOG"
click_on 'Autolog'
e2e_wait_for 'LGAU'
e2e_wait_for "$day_log"
console_mmc 'display-alarm'
e2e_wait_for 'END OF OUTPUT'
for _ in $(seq 30); do grep -q 'END OF OUTPUT' "$day_log" 2>/dev/null && break; sleep 0.1; done
grep -q '4 ALARMS ACTIVE' "$day_log" || fail "the answer is not in the day's log"
[ -s "$E2E_DIR/logs/ANY.LOG" ] && fail "the chosen file itself was written"

e2e_keys M-l
e2e_wait_for 'LOFF'
e2e_wait_for 'NO LOGFILE!'
e2e_keys M-l
e2e_wait_for 'Logfile'
e2e_keys -l "$E2E_DIR/NEW.LOG"
click_on 'Replace'
e2e_wait_for 'LGON'
e2e_wait_for "$E2E_DIR/NEW.LOG"
grep -q 'old line' "$E2E_DIR/NEW.LOG" && fail "Replace kept the old lines"
console_mmc 'display-alarm'
for _ in $(seq 30); do grep -q 'END OF OUTPUT' "$E2E_DIR/NEW.LOG" 2>/dev/null && break; sleep 0.1; done
grep -q 'END OF OUTPUT' "$E2E_DIR/NEW.LOG" || fail "the answer is not in the replaced log"

e2e_keys M-l
e2e_wait_for 'LOFF'
e2e_keys F3
e2e_wait_for 'Logfile'
e2e_keys -l "$E2E_DIR/NEW.LOG"
e2e_keys Enter
e2e_wait_for 'LGON'
console_mmc 'display-alarm'
for _ in $(seq 30); do [ "$(grep -c 'END OF OUTPUT' "$E2E_DIR/NEW.LOG")" -ge 2 ] && break; sleep 0.1; done
[ "$(grep -c 'END OF OUTPUT' "$E2E_DIR/NEW.LOG")" -eq 2 ] || fail "Append did not keep the first answer"

e2e_keys F3
e2e_wait_for 'Logfile'
e2e_keys -l "$E2E_DIR/BIG.LOG"
click_on 'Edit    ▄'  # the button, not the menu title
e2e_wait_for 'is too large for editing'
e2e_keys Enter
e2e_wait_for 'LOGGED LINE'
e2e_wait_for 'LGON'

# Alt+L is the status line's log item, but inside the dialog its Autolog
# button's hot letter.
e2e_keys M-l
e2e_wait_for 'LOFF'
e2e_keys F3
e2e_wait_for 'Logfile'
e2e_keys -l "$E2E_DIR/logs/ANY.LOG"
e2e_keys M-l
e2e_wait_for 'LGAU'
e2e_wait_for "$day_log"
console_quit
echo "logfile dialog end-to-end: ok"
