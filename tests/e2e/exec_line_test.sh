#!/usr/bin/env bash
# A line through a program: the console started with --line exec:... runs
# the simulator on a pseudo-terminal of its own (the simulator's /dev/tty).
# Typed commands reach it and its answers show; when the simulator ends the
# line is down, and the console runs the command again by itself; Alt+X
# hangs the line up and the simulator ends with the console.
# Usage: exec_line_test.sh CONSOLE SIMULATOR
set -euo pipefail
program=$1
simulator=$2
here=$(dirname "$0")
source "$here/sim_helpers.sh"
source "$here/ser2net_helpers.sh"
e2e_start
pidfile="$E2E_DIR/sim.pid"
# The shell of the line's command notes the simulator's pid, then becomes
# it; each simulator logs what it receives to sim-PID.log.
command="exec:echo \$\$ >$pidfile; exec $simulator --device /dev/tty --log $E2E_DIR/sim-\$\$.log >>$E2E_DIR/sim.out 2>&1"
e2e_keys "$program --line '$command'; echo \"exit=\$?\"" Enter
e2e_wait_for 'COM2 +9600 +7E1'
wait_line_up
first=$(cat "$pidfile")
console_mmc 'display-alarm'
e2e_wait_for 'S12-SIM'
[[ "$(hex_of_file "$E2E_DIR/sim-$first.log")" == *"$(hex_of_text $'DISPLAY-ALARM;\n')"* ]] ||
  fail "the simulator did not receive the command: $(hex_of_file "$E2E_DIR/sim-$first.log")"

kill "$first"
e2e_wait_for '- LINE DOWN' 5
for _ in $(seq 50); do [ "$(cat "$pidfile")" != "$first" ] && break; sleep 0.1; done
second=$(cat "$pidfile")
[ "$second" != "$first" ] || fail "the command was not run again"
wait_line_up
console_mmc 'help'
e2e_wait_for 'STREAM:LINES'
[[ "$(hex_of_file "$E2E_DIR/sim-$second.log")" == "$(hex_of_text $'HELP;\n')" ]] ||
  fail "the second simulator did not receive the command alone: $(hex_of_file "$E2E_DIR/sim-$second.log")"

e2e_keys M-x
e2e_wait_for 'exit=0'
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then
  kill "$second"
  fail "the simulator outlived the console"
fi
echo "exec line end-to-end: ok"
