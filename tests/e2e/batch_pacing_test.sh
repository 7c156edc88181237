#!/usr/bin/env bash
# Batch files through the whole console against a stand-in exchange that
# records every byte: names typed in lower case find their files in upper
# case (in the Batchfile dialog and on a CALL line); a reply that ends with
# ETX and holds a prompt declared after the last send lets one line go, not
# two; the active log, named through a symbolic link, is refused as a batch
# file with the active log's warning and nothing sent; and a WAIT shows its
# seconds on the status line from its start down to 1.
# Usage: batch_pacing_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
e2e_start
e2e_start_peer
CONSOLE=$1
SIM_LINE=$PEER_LINE

reply() { printf "$1" >"$PEER_DIR/send-$2.bin"; }
# has_received TEXT: the exchange has received exactly TEXT so far.
has_received() { [ "$(hex_of_file "$PEER_DIR/received")" = "$(hex_of_text "$1")" ]; }
shown_received() { od -An -c "$PEER_DIR/received"; }
wait_received() {
  for _ in $(seq 100); do has_received "$1" && return 0; sleep 0.1; done
  fail "the exchange received $(shown_received), not $1"
}

printf 'DISPLAY-SUBSCR:DN=4711;\r\n!PROMPT <\r\n!PDELAY 10\r\nDISPLAY-SUBSCR:DN=4712;\r\n!call lower.mcs\r\n' \
  >"$E2E_DIR/NIGHT.MCS"
printf 'DISPLAY-SUBSCR:DN=4713;\r\n' >"$E2E_DIR/LOWER.MCS"
: >"$E2E_DIR/SESSION.LOG"
ln -s SESSION.LOG "$E2E_DIR/LOG.MCS"
printf '!WAIT 3\r\n' >"$E2E_DIR/WAIT.MCS"

console_start
e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_keys -l 'night.mcs'
e2e_keys Enter
e2e_wait_for 'BRUN0'
e2e_keys F7
wait_received $'DISPLAY-SUBSCR:DN=4711;\n'
reply 'SUBSCR 4711\r\n<\003' 1
wait_received $'DISPLAY-SUBSCR:DN=4711;\nDISPLAY-SUBSCR:DN=4712;\n'
# The prompt in that reply came before 4712 was sent: fifteen times its
# delay later, 4713 still waits for the reply to 4712.
for _ in $(seq 15); do
  has_received $'DISPLAY-SUBSCR:DN=4711;\nDISPLAY-SUBSCR:DN=4712;\n' ||
    fail "a second line went out for one reply: $(shown_received)"
  sleep 0.1
done
reply 'SUBSCR 4712\r\n<' 2
wait_received $'DISPLAY-SUBSCR:DN=4711;\nDISPLAY-SUBSCR:DN=4712;\nDISPLAY-SUBSCR:DN=4713;\n'
e2e_wait_for 'NOBAT'
e2e_screen | grep -q 'Error reading' && fail "a name in another case was not found"

e2e_keys F3
e2e_wait_for 'Logfile'
e2e_keys -l 'SESSION.LOG'
e2e_keys Enter
e2e_wait_for 'LGON'
e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_keys -l 'log.mcs'
e2e_keys Enter
e2e_wait_for 'is active Logfile and read only!'
e2e_wait_for 'LOG.MCS'
e2e_keys Enter
# NOBAT stands on the status line while the warning shows: wait for the box.
e2e_wait_gone 'is active Logfile' || fail "the warning stayed"
e2e_wait_for 'NOBAT'
has_received $'DISPLAY-SUBSCR:DN=4711;\nDISPLAY-SUBSCR:DN=4712;\nDISPLAY-SUBSCR:DN=4713;\n' ||
  fail "the active log was sent: $(shown_received)"

e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_keys -l 'WAIT.MCS'
e2e_keys Enter
for seconds in 3 2 1; do e2e_wait_for "F7Force +$seconds +LGON" 3; done
e2e_wait_for 'NOBAT'

console_quit
echo "batch pacing end-to-end: ok"
