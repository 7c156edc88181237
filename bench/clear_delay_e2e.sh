#!/usr/bin/env bash
# How long the rest of a page waits after a host's clear: the console in an
# 80 x 50 tmux pane with its screen window in front; a peer sends ESC [ 2 J,
# a few characters and a cursor report request in one write and times the
# answer on the line.
# Usage: clear_delay_e2e.sh KORVELT_PROGRAM [ROUNDS]
set -euo pipefail
program=$(realpath "$1")
rounds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/tmux_helpers.sh"
e2e_start
cp "$here/../data/KORVELT.ANS" "$E2E_DIR/"
python3 "$here/clear_reply_peer.py" "$E2E_DIR/path" "$E2E_DIR/go" "$rounds" > "$E2E_DIR/result" &
PEER_PID=$!
for _ in $(seq 50); do [ -s "$E2E_DIR/path" ] && break; sleep 0.1; done
e2e_console "$program" "$(cat "$E2E_DIR/path")"
e2e_wait_for 'COM2 +9600 +7E1'
e2e_keys F6
sleep 0.5
touch "$E2E_DIR/go"
wait "$PEER_PID" || true
PEER_PID=""
cat "$E2E_DIR/result"
