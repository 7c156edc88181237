#!/usr/bin/env bash
# The screen saver through the whole console: the Chaotic saver chosen in
# the Options menu starts about three seconds after a click in the top right
# corner and shows its banner in place of the console; a key brings the
# console back redrawn and does nothing else (a line typed afterwards reaches
# the exchange without it); the next time, bytes from the exchange end the
# saver and show in the scroll-back.
# Usage: screen_saver_test.sh CONSOLE
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
e2e_start
e2e_start_peer
CONSOLE=$1
SIM_LINE=$PEER_LINE

received() { od -An -tx1 "$PEER_DIR/received" | tr -d ' \n'; }

# saver_up: a click in the corner, then quiet until the status line is gone
# and the banner's block characters fill the screen.
saver_up() {
  e2e_click 79 0
  for _ in $(seq 100); do e2e_screen | grep -Eq 'COM2 +9600' || break; sleep 0.1; done
  e2e_screen | grep -Eq 'COM2 +9600' && fail "no saver after a click in the corner"
  [ "$(e2e_screen | grep -c '██')" -ge 10 ] || fail "no banner on the saver's screen"
}

# console_back: the console is there again, menu bar and status line drawn.
console_back() {
  e2e_wait_for 'COM2 +9600 +7E1'
  e2e_screen | grep -Eq 'File +Edit +Options' || fail "the menu bar was not redrawn"
  e2e_screen | grep -q '██' && fail "the saver's blocks are still on the screen"
  return 0
}

console_start
e2e_keys M-o
e2e_wait_for 'Screensaver'
e2e_keys s
e2e_wait_for 'Chaotic Screen'
e2e_keys c
for _ in $(seq 50); do e2e_screen | grep -q 'Chaotic Screen' || break; sleep 0.1; done

saver_up
e2e_keys x
console_back
e2e_keys -l 'dis'
e2e_keys -H 3b
for _ in $(seq 100); do [ "$(received)" = "4449533b0a" ] && break; sleep 0.1; done
[ "$(received)" = "4449533b0a" ] || fail "the exchange received $(received), not DIS; alone"

saver_up
printf 'WAKE UP LINE\r\n' >"$PEER_DIR/send-1.bin"
console_back
e2e_wait_for '^.?WAKE UP LINE'

console_quit
echo "screen saver end-to-end: ok"
