#!/usr/bin/env bash
# A line that another program holds (its UUCP lock file and flock) when the
# console starts: the console says which process holds it, runs without a
# line ("LINE DOWN" in the title, a marked line in the scroll-back), tries
# again once a second with the same COM mode and takes the line within two
# seconds of the holder's end; a command then reaches the exchange.
# Usage: line_held_test.sh CONSOLE
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/sim_helpers.sh"
e2e_start
holder=""
stop_holder() {
  [ -n "$holder" ] && { touch "$E2E_DIR/release"; wait "$holder" 2>/dev/null || true; }
  e2e_cleanup
}
trap stop_holder EXIT
e2e_start_peer

python3 "$here/line_holder.py" "$PEER_LINE" "$E2E_DIR/held" "$E2E_DIR/release" &
holder=$!
for _ in $(seq 50); do [ -s "$E2E_DIR/held" ] && break; sleep 0.1; done
[ -s "$E2E_DIR/held" ] || fail "the holder did not take the line"

e2e_console "$program" "$PEER_LINE" 1
e2e_wait_for "locked by process $holder"
e2e_keys Enter
e2e_wait_for ' - LINE DOWN'
e2e_wait_for 'KORVELT LINE DOWN [0-9:]{8}'
e2e_screen | grep -Eq 'COM2 +9600 +7E1' || fail "the status line does not show the COM mode"

touch "$E2E_DIR/release"
wait "$holder"
holder=""
taken=""
for _ in $(seq 20); do
  if ! e2e_screen | grep -q ' - LINE DOWN'; then taken=yes; break; fi
  sleep 0.1
done
[ -n "$taken" ] || fail "the line was not taken within two seconds of the holder's end"
e2e_wait_for 'KORVELT LINE BACK [0-9:]{8} after 0:00:[0-9]{2}' 2
console_mmc 'after'
peer_expect_received $'AFTER;\n'
e2e_keys M-x
e2e_wait_for 'exit1=0'
echo "line held by another program end-to-end: ok"
