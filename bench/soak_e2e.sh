#!/usr/bin/env bash
# Soak: the console in an 80 x 50 tmux pane with its log on, fed numbered
# exchange lines through a pseudo-terminal at 115200 baud's rate (11520
# bytes a second) for SECONDS (an hour by default; ten minutes make a fair
# check). Reported: the console's resident memory at the start and the end
# of the feed, its CPU time per MB received, and whether the log holds every
# line in order. Not part of the tests: it takes its time.
# Usage: soak_e2e.sh KORVELT_PROGRAM [SECONDS] [BYTES_PER_SECOND]
set -euo pipefail
program=$(realpath "$1")
seconds=${2:-3600}
rate=${3:-11520}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/log_config.sh"
source "$here/process_cpu.sh"
work=$(mktemp -d)
socket="soak-$$"
peer=""
pid=""
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  # The console writes its settings as it ends: wait for it before removing.
  for _ in $(seq 50); do [ -n "$pid" ] && [ -d "/proc/$pid" ] || break; sleep 0.1; done
  if [ -n "$peer" ]; then kill "$peer" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

start_peer() {
  rm -f "$work/go" "$work/$1.path"
  python3 "$here/soak_peer.py" "$work/$1.path" "$work/go" "$rate" "$seconds" &
  peer=$!
  for _ in $(seq 50); do [ -s "$work/$1.path" ] && break; sleep 0.1; done
  line=$(cat "$work/$1.path")
}
stop_peer() { kill "$peer" 2>/dev/null || true; wait "$peer" 2>/dev/null || true; peer=""; }

mkdir -p "$work/run"
cp "$here/../data/KORVELT.ANS" "$work/run/"
log="$work/run/SOAK.LOG"
start_peer cfg
write_log_config "$program" "$line" "$work/run" "$log"
stop_peer

start_peer console
tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 50 -c "$work/run" "KORVELT_COM2=$line exec $program"
for _ in $(seq 100); do
  [[ "$(tmux -L "$socket" capture-pane -p 2>/dev/null)" == *COM2* ]] && break
  sleep 0.1
done
pid=$(tmux -L "$socket" list-panes -F '#{pane_pid}')

rss() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }
cpu() { process_cpu_ns "$pid"; }

rss_start=$(rss)
cpu_start=$(cpu)
touch "$work/go"
sleep "$seconds"
deadline=$((SECONDS + 60))
until grep -q "SOAK END" <(tail -c 256 "$log" 2>/dev/null); do
  ((SECONDS < deadline)) || { echo "soak: the end line never reached the log"; exit 1; }
  sleep 0.2
done
rss_end=$(rss)
cpu_end=$(cpu)
received=$(stat -c %s "$log")
echo "soak: ${seconds} s at ${rate} bytes/s, $received bytes in the log"
echo "soak: resident memory ${rss_start} kB at the start, ${rss_end} kB at the end"
echo "soak: cpu $(( (cpu_end - cpu_start) / 1000000 )) ms, $(echo "scale=1; ($cpu_end - $cpu_start) * 1.048576 / $received" | bc) ms per MB"
python3 - "$log" <<'PY'
import re, sys
text = open(sys.argv[1], "rb").read().decode("latin-1")
numbers = [int(n) for n in re.findall(r"SOAK (\d{8}) ", text)]
end = int(re.search(r"SOAK END (\d+)", text).group(1))
missing = sorted(set(range(1, end + 1)) - set(numbers))
in_order = numbers == sorted(numbers)
print(f"soak: {len(numbers)} of {end} lines in the log, in order: {in_order}, missing: {missing[:10]}")
sys.exit(0 if not missing and in_order else 1)
PY
