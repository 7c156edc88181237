#!/usr/bin/env bash
# Requests from the exchange never hold up the keys, and each is answered
# whatever is on the screen. During a storm of requests (ESC ENQ, ESC [ c and
# ESC [ 6 n, 50 of each a second) a menu opens and closes within half a
# second of its key, and the console answers at most ten times a second in
# all. A request that arrives while a menu or a dialog is open is answered
# while it is open, and once. The basic build has no screen window, so it
# answers ESC ENQ only.
# Usage: request_storm_test.sh CONSOLE DATA_DIR full|basic
set -euo pipefail
program=$1
source "$(dirname "$0")/tmux_helpers.sh"
e2e_start
e2e_start_peer
cp "$2/KORVELT.ANS" "$E2E_DIR/"
edition=$3

answer=$'\x02KORVELT  \r\x04'
attributes=$'\e[?1;0c'

# count_in_received TEXT: how often the exchange has received TEXT.
count_in_received() {
  python3 -c 'import sys; print(open(sys.argv[1], "rb").read().count(sys.argv[2].encode("latin-1")))' \
    "$PEER_DIR/received" "$1"
}

# replies_received: every answer-back, device attributes and cursor position report.
replies_received() {
  python3 -c 'import re, sys
data = open(sys.argv[1], "rb").read()
print(data.count(b"\x02KORVELT  \r\x04") + data.count(b"\x1b[?1;0c") + len(re.findall(rb"\x1b\[[0-9]+;[0-9]+R", data)))' \
    "$PEER_DIR/received"
}

# wait_count TEXT N: waits (5 s at most) until the exchange has received TEXT N times.
wait_count() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ "$(count_in_received "$1")" -ge "$2" ] && return 0
    sleep 0.05
  done
  fail "the exchange received $(printf '%q' "$1") $(count_in_received "$1") times, not $2"
}

# wait_quiet: waits (10 s at most) until the console has sent nothing for
# 0.6 s, longer than it takes to send every reply still owed.
wait_quiet() {
  local size last=-1 still=0 i
  for ((i = 0; i < 200; i++)); do
    size=$(stat -c %s "$PEER_DIR/received")
    if [ "$size" = "$last" ]; then still=$((still + 1)); else still=0; fi
    [ $still -ge 12 ] && return 0
    last=$size
    sleep 0.05
  done
  fail "the console does not stop sending"
}

# drop NAME BYTES: hands the peer a file to send (made whole before it shows).
drop() {
  printf '%s' "$2" >"$PEER_DIR/.drop"
  mv "$PEER_DIR/.drop" "$PEER_DIR/$1"
}

# within MILLISECONDS shown|gone REGEX: the pane shows REGEX (or no longer
# shows it) within MILLISECONDS of now.
within() {
  local start count
  start=$(date +%s%N)
  while :; do
    count=$(e2e_screen | grep -Ec -- "$3" || true)
    [ "$2" = shown ] && [ "$count" -gt 0 ] && return 0
    [ "$2" = gone ] && [ "$count" -eq 0 ] && return 0
    (( ($(date +%s%N) - start) / 1000000 < $1 )) || fail "not $2 within $1 ms: $3"
    sleep 0.01
  done
}

e2e_console "$program" "$PEER_LINE"
e2e_wait_for 'COM2 +[0-9]+ +7E1'

# The storm: 400 times the three requests in 8 s.
drop storm-50-400.bin $'\e\x05\e[c\e[6n'
wait_count "$answer" 1
started=$(date +%s%N)
for _ in 1 2 3; do
  e2e_keys M-o
  within 500 shown 'Videomode'
  e2e_keys Escape
  within 500 gone 'Videomode'
done
[ $(( ($(date +%s%N) - started) / 1000000 )) -lt 7000 ] || fail "the keys were not tried during the storm"
for _ in $(seq 100); do [ -e "$PEER_DIR/storm-done" ] && break; sleep 0.1; done
[ -e "$PEER_DIR/storm-done" ] || fail "the storm did not end"
wait_quiet
replies=$(replies_received)
[ "$replies" -le 82 ] || fail "$replies replies to 1200 requests in 8 s: more than ten a second"

# One request of each kind while a menu is open, then while a dialog is.
requests=$'\e\x05'
[ "$edition" = full ] && requests+=$'\e[c'
before=$(count_in_received "$answer")
before_attributes=$(count_in_received "$attributes")
e2e_keys M-o
e2e_wait_for 'Videomode'
drop send-menu.bin "$requests"
wait_count "$answer" $((before + 1))
[ "$edition" = full ] && wait_count "$attributes" $((before_attributes + 1))
e2e_screen | grep -q 'Videomode' || fail "the menu closed"
e2e_keys Escape
if [ "$edition" = full ]; then
  e2e_keys M-o
  e2e_wait_for 'Videomode'
  e2e_keys d
  e2e_wait_for 'Zentrix Data Directory'
  drop send-dialog.bin $'\e\x05\e[c'
  wait_count "$answer" $((before + 2))
  wait_count "$attributes" $((before_attributes + 2))
  e2e_keys Escape
fi
wait_quiet
asked=1 asked_attributes=0
[ "$edition" = full ] && asked=2 asked_attributes=2
[ "$(count_in_received "$answer")" = $((before + asked)) ] || fail "an ESC ENQ was answered more than once: $(count_in_received "$answer") after $before"
[ "$(count_in_received "$attributes")" = $((before_attributes + asked_attributes)) ] ||
  fail "an ESC [ c was answered more than once"

e2e_keys M-x
e2e_wait_for 'exit=0'
echo "request storm ($edition) end-to-end: ok ($replies replies in the storm)"
