#!/usr/bin/env bash
# The console goes on receiving while the viewer copies a large file: with
# the session log on, the exchange streams 10,000 numbered lines over about
# seven seconds, and meanwhile a 300,000-line README.TXT opens in the viewer;
# the log then holds every line of the stream once, in order.
# Usage: viewer_receive_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2" --rate 100000
log="$E2E_DIR/SESSION.LOG"
make_default_cfg
cfg_set_byte 6 1
cfg_set_string 188 79 "$log"
python3 - "$E2E_DIR/README.TXT" <<'PY'
import sys
with open(sys.argv[1], 'w', newline='\r\n') as out:
    for n in range(300000):
        out.write('%06d OLD NIGHT LOG LINE WITH SOME TRAFFIC TEXT\n' % n)
PY

console_start
# logged LINE: the log holds stream line LINE (six digits).
logged() { grep -q "TRAFFIC RECORD $1/010000" "$log" 2>/dev/null; }

console_mmc 'stream:lines=10000'
for _ in $(seq 100); do logged 000001 && break; sleep 0.1; done
logged 000001 || fail "the stream did not start"
e2e_keys M-f
e2e_wait_for 'Readme\.txt'
e2e_keys r
e2e_wait_for '000000 OLD NIGHT LOG LINE' 20
logged 010000 && fail "the stream ended before the copy: nothing overlapped"
for _ in $(seq 300); do logged 010000 && break; sleep 0.1; done
e2e_keys Escape
console_quit

python3 - "$log" <<'PY' || fail "the log lost or doubled stream lines"
import re, sys
numbers = [int(m.group(1)) for m in re.finditer(rb'TRAFFIC RECORD (\d{6})/010000', open(sys.argv[1], 'rb').read())]
if numbers != list(range(1, 10001)):
    missing = sorted(set(range(1, 10001)) - set(numbers))
    sys.exit('%d lines logged, %d missing (first %s)' % (len(numbers), len(missing), missing[:5]))
PY
echo "viewer while receiving end-to-end: ok"
