#!/usr/bin/env bash
# Signals always work: SIGINT, SIGHUP and SIGTERM each end the console within
# a second with KORVELT.CFG written, SIGTERM also while a typed line waits
# for an XON that never comes; after SIGTSTP and fg (SIGCONT) the whole screen is drawn
# again, the menu bar included; a hang-up rescues a modified untitled
# editor text in UNTITLED.SAV.
# Usage: signals_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
printf '\023' >"${TMPDIR:-/tmp}/korvelt-xoff.$$"
xoff_file="${TMPDIR:-/tmp}/korvelt-xoff.$$"
# The simulator sends one XOFF half a second after the console opens the line.
sim_start "$1" "$2" --stream "$xoff_file" --stream-delay 500
rm -f "$xoff_file"

pid_file="$SIM_DIR/console.pid"
RUN=0
# run_console [ARGS]: starts the console recording its pid, waits for it.
run_console() {
  RUN=$((RUN + 1))
  rm -f "$pid_file" "$E2E_DIR/KORVELT.CFG"
  e2e_keys "KORVELT_COM2=$SIM_LINE sh -c 'echo \$\$ > $pid_file; exec $CONSOLE $*'; echo \"exit$RUN=\$?\"" Enter
  e2e_wait_for 'COM2 +9600 +7E1'
}

# ends_within_a_second SIGNAL: the console ends within a second of SIGNAL
# and has written KORVELT.CFG.
ends_within_a_second() {
  local start elapsed
  start=$(date +%s%N)
  kill -"$1" "$(cat "$pid_file")"
  e2e_wait_for "exit$RUN=[0-9]+" 5 || fail "SIG$1 did not end the console"
  elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$elapsed" -lt 1000 ] || fail "the console took $elapsed ms to end after SIG$1"
  [ "$(stat -c %s "$E2E_DIR/KORVELT.CFG" 2>/dev/null)" = 1495 ] || fail "SIG$1: KORVELT.CFG was not written"
}

# A typed line behind the XOFF (sent once, to the first run): the line waits
# for the XON.
run_console X+
for _ in $(seq 50); do grep -q $'\x13' "$SIM_SENT" 2>/dev/null && break; sleep 0.1; done
grep -q $'\x13' "$SIM_SENT" || fail "the simulator sent no XOFF"
console_mmc 'display-alarm'
sleep 0.5  # a quiet while: the line must not go out behind the XOFF
ends_within_a_second TERM
[[ "$(hex_of_file "$SIM_LOG")" != *"$(hex_of_text $'DISPLAY-ALARM;\n')"* ]] || fail "the XOFF did not hold the line"

for signal in INT HUP TERM; do
  run_console
  ends_within_a_second "$signal"
done

# A hang-up with a modified untitled editor window: the text is rescued in
# UNTITLED.SAV in the working directory.
run_console
console_new_file
e2e_keys -l 'Trunk 001-01 checked'
e2e_keys Enter
e2e_keys -l 'not saved yet'
e2e_wait_for 'not saved yet'
ends_within_a_second HUP
[ "$(hex_of_file "$E2E_DIR/UNTITLED.SAV" 2>/dev/null)" = "$(hex_of_text $'Trunk 001-01 checked\r\nnot saved yet')" ] ||
  fail "no rescue of the untitled text: $(ls "$E2E_DIR")"

run_console
e2e_tmux clear-history
kill -TSTP "$(cat "$pid_file")"
e2e_wait_for 'Stopped' || fail "SIGTSTP did not stop the console"
e2e_screen | head -1 | grep -Eq 'File +Edit +Options' && fail "the console kept the screen while stopped"
e2e_keys fg Enter
e2e_wait_for 'File +Edit +Options' || fail "no menu bar after fg"
e2e_wait_for 'COM2 +9600 +7E1' || fail "no status line after fg"
# The shell has run the rest of the command line already, so the end shows
# only in the process.
e2e_keys M-x
for ((i = 0; i < 50; i++)); do kill -0 "$(cat "$pid_file")" 2>/dev/null || break; sleep 0.1; done
kill -0 "$(cat "$pid_file")" 2>/dev/null && fail "Alt+X after fg did not end the console"
echo "signals end-to-end: ok"
