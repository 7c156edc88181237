#!/usr/bin/env bash
# Idle load of the console with its line open (a pseudo-terminal that sends
# nothing) against minicom on a line of its own, measured in the same run.
# Usage: idle_console.sh KORVELT_PROGRAM [SECONDS]   (minicom: apt-get install minicom)
set -euo pipefail
program=$1
seconds=${2:-20}
here=$(dirname "$0")
work=$(mktemp -d)
peers=()
trap 'kill "${peers[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

# open_line NAME: starts a silent peer on a new pseudo-terminal and puts the
# line's path into the variable line.
open_line() {
  mkdir -p "$work/$1"
  python3 "$here/../tests/e2e/pty_peer.py" "$work/$1/path" "$work/$1/received" "$work/$1" \
    </dev/null >/dev/null 2>&1 &
  peers+=($!)
  for _ in $(seq 50); do [ -s "$work/$1/path" ] && break; sleep 0.1; done
  line=$(cat "$work/$1/path")
}

open_line console
console_line=$line
open_line minicom
minicom_line=$line
mkdir -p "$work/run"
echo "korvelt: $(bash "$here/idle_load.sh" "cd $work/run && KORVELT_COM2=$console_line $program" "$seconds")"
if command -v minicom >/dev/null; then
  echo "minicom: $(bash "$here/idle_load.sh" "minicom -o -D $minicom_line -b 9600" "$seconds")"
else
  echo "minicom: not installed"
fi
