#!/usr/bin/env bash
# The session log: with a log file configured, every received line goes to
# it as a CR LF line, in order and without escape sequences; after a restart
# the scroll-back shows the log's lines again, and the next answer's lines
# are appended after the earlier ones.
# Usage: session_log_test.sh CONSOLE SIMULATOR DATA_DIR (with KORVELT.ANS)
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
cp "$3/KORVELT.ANS" "$E2E_DIR/"
log="$E2E_DIR/SESSION.LOG"

make_default_cfg
cfg_set_byte 6 1
cfg_set_string 188 79 "$log"

# expect_log_lines FILE LINE...: FILE holds CR LF lines only, no ESC, and
# the given lines (regular expressions) in this order.
expect_log_lines() {
  python3 - "$@" <<'PY' || fail "the log is not as expected"
import re, sys
path, wanted = sys.argv[1], sys.argv[2:]
data = open(path, 'rb').read()
if not data.endswith(b'\r\n') or data.count(b'\n') != data.count(b'\r\n') or data.count(b'\r') != data.count(b'\r\n'):
    sys.exit('the log has lines not ended by CR LF')
if b'\x1b' in data or re.search(rb'\[[0-9;?]*[A-Za-z]', data):
    sys.exit('the log holds escape sequences')
lines = data.decode('cp437').split('\r\n')
at = 0
for want in wanted:
    while at < len(lines) and not re.search(want, lines[at]):
        at += 1
    if at == len(lines):
        sys.exit('missing, or out of order: ' + want + '\nthe log:\n' + '\n'.join(map(repr, lines)))
    at += 1
PY
}

console_start
console_mmc 'vt100'
e2e_wait_for 'UNDERLINE: END'
console_mmc 'display-alarm'
e2e_wait_for '4 ALARMS ACTIVE'
e2e_wait_for 'END OF OUTPUT'
console_quit
first_run=(
  # The VT100 screen has no line ends of its own: its texts run on in
  # 80-column lines.
  '^VT100;$' '^S12-SIM VT100 TEST SCREEN' 'BOLD: S12 OPERATOR PORT' 'UNDERLINE: END'
  '^DISPLAY-ALARM;$' '^DISPLAY-ALARM$' '^0012 MAJOR ' '^0013 MINOR ' '^0017 MINOR ' '^0021 WARN '
  '^4 ALARMS ACTIVE$' '^END OF OUTPUT$'
)
expect_log_lines "$log" "${first_run[@]}"
cp "$log" "$SIM_DIR/first.log"

e2e_screen | grep -q '4 ALARMS ACTIVE' && fail "the first run's answer is still in the pane"
console_start
e2e_wait_for '4 ALARMS ACTIVE'  # reloaded from the log: nothing was received yet
console_mmc 'display-exch-data'
e2e_wait_for 'PROCESSOR LOAD: 23 PERCENT'
console_quit
cmp -s -n "$(stat -c %s "$SIM_DIR/first.log")" "$SIM_DIR/first.log" "$log" ||
  fail "the first run's lines were not kept at the start of the log"
expect_log_lines "$log" "${first_run[@]}" '^DISPLAY-EXCH-DATA;$' '^EXCHANGE NAME : S12-SIM' \
  '^PROCESSOR LOAD: 23 PERCENT$' '^END OF OUTPUT$'
[ "$(grep -c 'DISPLAY-ALARM;' "$log")" = 1 ] || fail "the reloaded lines were logged again"
sim_expect_sent $'VT100;\nDISPLAY-ALARM;\nDISPLAY-EXCH-DATA;\n'
echo "session log end-to-end: ok"
