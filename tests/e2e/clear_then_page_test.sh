#!/usr/bin/env bash
# A host's clear and the page after it in one burst: with the screen window
# in front, the text after a form feed (a clear at the next drawing, which
# also homes the cursor) shows on the cleared screen and a cursor report
# after the clear is answered, without waiting for the clock's next second
# (bench/clear_delay_e2e.sh measures the delay).
# Usage: clear_then_page_test.sh CONSOLE SIMULATOR DATA_DIR (the simulator unused)
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
e2e_start
e2e_start_peer
cp "$3/KORVELT.ANS" "$E2E_DIR/"

# peer_send BYTES: the stand-in exchange sends BYTES (printf format).
peer_send() {
  printf "$1" > "$PEER_DIR/send.tmp"
  mv "$PEER_DIR/send.tmp" "$PEER_DIR/send-$RANDOM.bin"
}

e2e_console "$1" "$PEER_LINE"
e2e_wait_for 'COM2 +9600 +7E1'
e2e_keys F6
peer_send 'OLD PAGE LINE\r\n'
e2e_wait_for 'OLD PAGE LINE'

peer_send '\fNEW PAGE AFTER THE CLEAR\033[6n'
e2e_wait_for 'NEW PAGE AFTER THE CLEAR'
e2e_screen | grep -q 'OLD PAGE LINE' && fail "the screen was not cleared"
# The report: row 1, column 25 (after the 24 characters of the new page).
for _ in $(seq 50); do
  grep -q $'\033\\[1;25R' "$PEER_DIR/received" && break
  sleep 0.1
done
grep -q $'\033\\[1;25R' "$PEER_DIR/received" || fail "no cursor report after the clear: $(od -An -c "$PEER_DIR/received")"

e2e_keys M-x
e2e_wait_for 'exit=0'
echo "clear then page end-to-end: ok"
