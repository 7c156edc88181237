#!/usr/bin/env bash
# An MMC typed on the terminal window's command line: "abc;" reaches the
# exchange at once as 41h 42h 43h 3Bh 0Ah (upper case, MMC line end), and the
# exchange's reply shows in the scroll-back.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/tmux_helpers.sh"
e2e_start

e2e_start_peer

e2e_console "$program" "$PEER_LINE"
e2e_wait_for 'COM2 +9600 +7E1'
e2e_keys -l 'abc'
e2e_keys -H 3b  # tmux would take a trailing ";" for its own command separator

for _ in $(seq 100); do
  [ "$(od -An -tx1 "$PEER_DIR/received" | tr -d ' \n')" = "4142433b0a" ] && break
  sleep 0.1
done
got=$(od -An -tx1 "$PEER_DIR/received" | tr -d ' \n')
[ "$got" = "4142433b0a" ] || { echo "the exchange received: $got"; exit 1; }

printf 'ABC;\r\n  SUBSCRIBER 4711 ACTIVE\r\n\003' > "$PEER_DIR/reply.tmp"
mv "$PEER_DIR/reply.tmp" "$PEER_DIR/send-1.bin"
e2e_wait_for 'SUBSCRIBER 4711 ACTIVE'

e2e_keys M-x
e2e_wait_for 'exit=0'
echo "typed command end-to-end: ok"
