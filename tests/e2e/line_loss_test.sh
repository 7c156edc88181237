#!/usr/bin/env bash
# The line goes and comes back: COM2 names a symlink to a pseudo-terminal;
# that terminal closes (during a batch's !WAIT) and the link goes. The
# console says "LINE DOWN" in the terminal window's title, sends nothing and
# uses next to no CPU meanwhile; the batch holds its next line past the end
# of the WAIT, Force says the line is down, and a command typed meanwhile
# stays on the command line. When the link names a new terminal the console
# takes the line back by itself: the held line goes out once and in order,
# the new exchange's lines show, the kept command can be sent, and the log
# holds the lines of both sides of the gap with the two line marks between
# them and nothing else.
# Usage: line_loss_test.sh CONSOLE
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/sim_helpers.sh"
e2e_start
link="$E2E_DIR/exchange"
log="$E2E_DIR/SESSION.LOG"
peers=()

stop_peers() {
  local p
  for p in "${peers[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null || true; done
  e2e_cleanup
}
trap stop_peers EXIT

# start_peer DIR: a stand-in exchange on a new terminal, the link naming it.
start_peer() {
  mkdir -p "$1"
  python3 "$here/pty_peer.py" "$1/path" "$1/received" "$1" &
  peers+=($!)
  for _ in $(seq 50); do [ -s "$1/path" ] && break; sleep 0.1; done
  ln -sfn "$(cat "$1/path")" "$link"
}

# cpu_ticks PID: user and system time of the process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

first="$E2E_DIR/first"
second="$E2E_DIR/second"
start_peer "$first"

# A first run leaves the default KORVELT.CFG; the second logs to SESSION.LOG.
e2e_console "$program" "$link" 1
e2e_wait_for 'COM2 +9600 +7E1'
e2e_keys M-x
e2e_wait_for 'exit1=0'
cfg_set_byte 6 1
cfg_set_string 188 79 "$log"

e2e_console "$program" "$link" 2
e2e_wait_for 'COM2 +9600 +7E1'
console=$(pgrep -P "$(e2e_tmux display -p '#{pane_pid}')")
peer_send "$first" 'BEFORE THE GAP\r\n'
e2e_wait_for 'BEFORE THE GAP'
console_mmc 'first'
peer_wait_received_in "$first" $'FIRST;\n'
printf 'ONE;\r\n!WAIT 3\r\nTWO;\r\nTHREE;\r\n' >"$E2E_DIR/NIGHT.MML"
batch_start_forced NIGHT.MML
peer_wait_received_in "$first" $'FIRST;\nONE;\n'
peer_send "$first" '\003'  # ready for the next line, which waits for the WAIT

kill "${peers[0]}"
wait "${peers[0]}" 2>/dev/null || true
rm -f "$link"
e2e_wait_for 'LINE DOWN' 5
before=$(cpu_ticks "$console")
sleep 5  # what is measured: the CPU over five seconds with the line down
after=$(cpu_ticks "$console")
echo "CPU while down: $((after - before)) ticks in 5 s"
[ $((after - before)) -le 10 ] || fail "the console used $((after - before)) ticks in 5 s while down"
e2e_wait_for 'KORVELT LINE DOWN [0-9:]{8}' 5
e2e_screen | grep -q 'BRUN0' || fail "the batch did not wait across the gap"
console_mmc 'lost'
e2e_wait_for 'line to the exchange is down' 5
e2e_keys Enter
for _ in $(seq 50); do e2e_screen | grep -q 'line to the exchange is down' || break; sleep 0.1; done
e2e_screen | grep -q '^║ lost ' || fail "the command typed while down is not on the command line"
e2e_keys F7
e2e_wait_for 'line to the exchange is down' 5
e2e_keys Enter
for _ in $(seq 50); do e2e_screen | grep -q 'line to the exchange is down' || break; sleep 0.1; done
e2e_screen | grep -Eq 'COM2 +9600 +7E1' || fail "the status line changed"

start_peer "$second"
for _ in $(seq 30); do e2e_screen | grep -q 'LINE DOWN' || break; sleep 0.1; done
e2e_screen | grep -q ' - LINE DOWN' && fail "the line did not come back"
e2e_wait_for 'KORVELT LINE BACK [0-9:]{8} after 0:00:[0-9]{2}' 5
peer_send "$second" 'AFTER THE GAP\r\n\003'
e2e_wait_for 'AFTER THE GAP'
peer_wait_received_in "$second" $'TWO;\n'
peer_send "$second" '\003'
peer_wait_received_in "$second" $'TWO;\nTHREE;\n'
peer_send "$second" '\003'
e2e_wait_for 'NOBAT'
e2e_keys -H 3b  # the kept command goes now
peer_wait_received_in "$second" $'TWO;\nTHREE;\nLOST;\n'
[[ "$(hex_of_file "$second/received")" == "$(hex_of_text $'TWO;\nTHREE;\nLOST;\n')" ]] ||
  fail "the new exchange got more than the batch and the kept command: $(hex_of_file "$second/received")"
[[ "$(hex_of_file "$first/received")" == "$(hex_of_text $'FIRST;\nONE;\n')" ]] ||
  fail "the first exchange got more than was sent before the gap: $(hex_of_file "$first/received")"

e2e_keys M-x
e2e_wait_for 'exit2=0'
python3 - "$log" <<'PY' || fail "the log is not as expected"
import re, sys
lines = open(sys.argv[1], 'rb').read().decode('cp437').split('\r\n')
if lines[-1] == '':
    lines.pop()
shape = [re.sub(r'\d', '9', line) for line in lines]
if shape != ['BEFORE THE GAP', '\x10 KORVELT LINE DOWN 99:99:99',
             '\x10 KORVELT LINE BACK 99:99:99 after 9:99:99', 'AFTER THE GAP']:
    sys.exit('the log holds: ' + repr(lines))
PY
echo "line loss end-to-end: ok"
