#!/usr/bin/env bash
# A printer that stops taking data never holds up the console: with a
# printer command that reads nothing and a stream of lines echoed to it, the
# clock runs on, SIGTERM ends the console within a second with KORVELT.CFG
# written, and the printer command does not outlive it.
# Usage: printer_stall_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

pid_file="$SIM_DIR/console.pid"
printer_pid_file="$SIM_DIR/printer.pid"
e2e_keys "KORVELT_PRN='|echo \$\$ > $printer_pid_file; exec sleep 100000' KORVELT_COM2=$SIM_LINE sh -c 'echo \$\$ > $pid_file; exec $CONSOLE'; echo \"exit1=\$?\"" Enter
e2e_wait_for 'COM2 +9600 +7E1'
e2e_keys M-p
e2e_wait_for 'PRON'
console_mmc 'stream:lines=1500'  # more than the pipe holds, less than pipe and queue
e2e_wait_for 'RECORD 001500/001500'
[ -s "$printer_pid_file" ] || fail "the printer command did not start"
# While the printer takes nothing, the clock goes on: two seconds more.
clock() { e2e_screen | head -1 | grep -oE '[0-9]{2}:[0-9]{2}:[0-9]{2}' || true; }
# next_second TIME: waits until the clock shows a time other than TIME.
next_second() {
  for _ in $(seq 30); do [ -n "$(clock)" ] && [ "$(clock)" != "$1" ] && return 0; sleep 0.1; done
  fail "the clock stopped at $1"
}
e2e_wait_for '[0-9]{2}:[0-9]{2}:[0-9]{2}'
next_second "$(clock)"
next_second "$(clock)"

start=$(date +%s%N)
kill -TERM "$(cat "$pid_file")"
e2e_wait_for 'exit1=[0-9]+' 5
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed_ms" -lt 1000 ] || fail "the console took $elapsed_ms ms to end after SIGTERM"
[ "$(stat -c %s "$E2E_DIR/KORVELT.CFG" 2>/dev/null)" = 1495 ] || fail "KORVELT.CFG was not written"
if kill -0 "$(cat "$printer_pid_file")" 2>/dev/null; then
  kill "$(cat "$printer_pid_file")"
  fail "the printer command outlived the console"
fi
echo "printer stall end-to-end: ok"
