#!/usr/bin/env bash
# Finding a text in a long log through the whole console: a night log of
# 100,000 lines as README.TXT opens in the viewer; Ctrl+Q F asks for the text
# with the editor's find dialog and brings the line holding it to the top of
# the window, in either case while "Case sensitive" is off; Ctrl+L goes on to
# the next such line, and past the last one the editor's "not found" box
# answers.
# Usage: viewer_find_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
python3 - "$E2E_DIR/README.TXT" <<'PY'
import sys
with open(sys.argv[1], 'w', newline='\r\n') as out:
    for n in range(100000):
        if n == 60000:
            out.write('04:10:00 ALARM 4711 ON UNIT 3 MAJOR\n')
        elif n == 90000:
            out.write('05:00:00 alarm 4711 on unit 9 cleared\n')
        else:
            out.write('%02d:%02d:%02d TRAFFIC COUNTER %06d OK\n' % (n // 3600 % 24, n // 60 % 60, n % 60, n))
PY

console_start
e2e_keys M-f
e2e_wait_for 'Readme\.txt'
e2e_keys r
e2e_wait_for '00:00:00 TRAFFIC COUNTER 000000 OK' 20

# The viewer's text starts at screen row 5, column 2: the desktop starts at
# row 1, the window at its column 1, row 3, the text inside the frame.
find_text() {
  e2e_keys C-q f
  e2e_wait_for 'Text to find'
  e2e_keys -l "$1"
  e2e_keys Enter
}
find_text 'Alarm 4711'
e2e_wait_for '04:10:00 ALARM 4711 ON UNIT 3 MAJOR' 20
screen_has_at 5 2 '04:10:00 ALARM 4711 ON UNIT 3 MAJOR' || fail "the line found is not at the top of the window"

e2e_keys C-l
e2e_wait_for '05:00:00 alarm 4711 on unit 9 cleared' 20
screen_has_at 5 2 '05:00:00 alarm 4711 on unit 9 cleared' || fail "search again did not go on to the next line"

e2e_keys C-l
e2e_wait_for 'Search string not found' 20
e2e_keys Enter
screen_has_at 5 2 '05:00:00 alarm 4711 on unit 9 cleared' || fail "the view moved after a failed search"

e2e_keys Escape
console_quit
[ -z "$(ls "$E2E_DIR" | grep TXTTMP || true)" ] || fail "viewer copies were left: $(ls "$E2E_DIR")"
echo "viewer find end-to-end: ok"
