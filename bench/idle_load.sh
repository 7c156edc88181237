#!/usr/bin/env bash
# Idle load of a program in a real terminal: CPU time and context switches
# over a quiet period, read from /proc. Usage: idle_load.sh COMMAND [SECONDS]
# A program that polls with a timeout instead of spinning wakes about once a
# second for its clock and uses a few milliseconds of CPU in 20 s.
set -euo pipefail
program=$1
seconds=${2:-20}
source "$(dirname "$0")/../tests/e2e/tmux_helpers.sh"
source "$(dirname "$0")/process_cpu.sh"
e2e_start

# The command runs from a script in the pane's shell; the process measured is
# the one the script started.
printf '%s\n' "$program" > "$E2E_DIR/command.sh"
e2e_keys "sh $E2E_DIR/command.sh" Enter
sleep 2
shell=$(e2e_tmux list-panes -F '#{pane_pid}')
script=$(pgrep -n -P "$shell")
pid=$(pgrep -n -P "$script" || echo "$script")

# CPU time in nanoseconds and voluntary + involuntary switches, summed over
# all threads of the process.
sample() {
  local switches=0 task
  for task in /proc/"$pid"/task/*; do
    switches=$((switches + $(awk '/ctxt_switches/ {s += $2} END {print s}' "$task/status")))
  done
  echo "$(process_cpu_ns "$pid") $switches"
}

read -r n0 c0 < <(sample)
sleep "$seconds"
read -r n1 c1 < <(sample)
echo "idle for ${seconds}s: cpu $(( (n1 - n0) / 1000 )) us, context switches $((c1 - c0))"
