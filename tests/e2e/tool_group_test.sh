#!/usr/bin/env bash
# A tool runs in a process group of its own that holds the terminal: it
# starts on a cleared screen under "Type EXIT to return...", reads what is
# typed, Ctrl+Z stops it with the console as one job and fg continues both;
# SIGTERM to the console ends the tool and what the tool started (a sleep
# in the background) within a second.
# Usage: tool_group_test.sh CONSOLE
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
e2e_start
e2e_start_peer
CONSOLE="COMSPEC=/bin/sh $1"
SIM_LINE=$PEER_LINE

cat >"$E2E_DIR/sleeper.sh" <<SCRIPT
#!/bin/sh
sleep 25 &
echo \$! > "$E2E_DIR/sleep.pid"
echo "SLEEPER RUNS"
read answer
echo "SLEEPER GOT \$answer"
wait
SCRIPT
chmod +x "$E2E_DIR/sleeper.sh"

make_default_cfg
cfg_set_string 452 20 "Sleeper"
cfg_set_string 473 79 "$E2E_DIR/sleeper.sh"

# running PID: the process is there and not a zombie.
running() { [ -n "$(ps -o stat= -p "$1" 2>/dev/null | grep -v Z)" ]; }

pid_file="$E2E_DIR/console.pid"
e2e_keys "KORVELT_COM2=$SIM_LINE COMSPEC=/bin/sh sh -c 'echo \$\$ > $pid_file; exec $1'; echo \"exit2=\$?\"" Enter
e2e_wait_for 'COM2 +9600 +7E1'
e2e_keys M-t
e2e_wait_for 'Sleeper'
e2e_keys End Enter
e2e_wait_for 'SLEEPER RUNS'
e2e_screen | head -1 | grep -q '^Type EXIT to return\.\.\.' || fail "the screen was not cleared before the tool"
e2e_screen | grep -q 'exit1=0' && fail "the lines from before the console still show above the tool"
sleep_pid=$(cat "$E2E_DIR/sleep.pid")
running "$sleep_pid" || fail "the tool's sleep does not run"

e2e_keys C-z
e2e_wait_for 'Stopped' || fail "Ctrl+Z did not stop the tool with the console"
[[ "$(ps -o stat= -p "$(cat "$pid_file")")" == T* ]] || fail "the console runs on while its tool is stopped"
e2e_keys fg Enter
e2e_keys -l 'hello'
e2e_keys Enter
e2e_wait_for 'SLEEPER GOT hello' || fail "the tool did not get the terminal back after fg"

start=$(date +%s%N)
kill -TERM "$(cat "$pid_file")"
e2e_wait_for 'exit2=[0-9]+' 5 || fail "SIGTERM did not end the console"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$elapsed" -lt 1000 ] || fail "the console took $elapsed ms to end after SIGTERM"
for _ in $(seq 50); do running "$sleep_pid" || break; sleep 0.1; done
running "$sleep_pid" && { kill "$sleep_pid"; fail "the tool's sleep outlived the console"; }
echo "tool process group end-to-end: ok"
