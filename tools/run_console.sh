#!/usr/bin/env bash
# Starts the console in this terminal, in its working directory, with the
# shipped sample files there. Unless KORVELT_COM1 or KORVELT_COM2 names a
# line already, the exchange simulator plays the exchange on COM2 (the
# console's default port) and stops when the console exits.
# With a generator, the sample S12-Zentrix data go to zentrix/ there, and
# a configuration without a data directory is pointed at it.
# Usage: run_console.sh PROGRAM SIMULATOR RUN_DIR DATA_DIR [GENERATOR]
set -euo pipefail
program=$1
simulator=$2
run_dir=$3
data_dir=$4
generator=${5:-}

mkdir -p "$run_dir"
# Newer shipped files replace older copies; files the operator made stay.
cp -u "$data_dir"/* "$run_dir"/
cd "$run_dir"
if [ -n "$generator" ]; then
  "$generator" zentrix --set-config
fi

if [ -n "${KORVELT_COM1:-}" ] || [ -n "${KORVELT_COM2:-}" ]; then
  exec "$program"
fi

line="$PWD/s12sim.line"
rm -f "$line"
"$simulator" --link "$line" --log s12sim.log >s12sim.out 2>&1 &
simulator_pid=$!
trap 'kill "$simulator_pid" 2>/dev/null || true; wait "$simulator_pid" 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$line" ] && break; sleep 0.1; done
[ -e "$line" ] || { echo "the simulator did not start; see $PWD/s12sim.out" >&2; exit 1; }
KORVELT_COM2="$line" "$program"
