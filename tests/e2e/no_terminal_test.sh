#!/usr/bin/env bash
# Without a terminal (a session of its own, stdin from /dev/null) each
# program ends with status 1 and says why under its own name, start-up
# options or not.
# Usage: no_terminal_test.sh PROGRAM...
set -euo pipefail
err=$(mktemp)
trap 'rm -f "$err"' EXIT
for program in "$@"; do
  name=$(basename "$program")
  for args in "" "-B x"; do
    status=0
    # shellcheck disable=SC2086
    setsid -w "$program" $args </dev/null >/dev/null 2>"$err" || status=$?
    [ "$status" = 1 ] || { echo "FAIL: $name $args ended with status $status" >&2; exit 1; }
    grep -q "^$name: no terminal" "$err" || { echo "FAIL: $name $args said: $(cat "$err")" >&2; exit 1; }
  done
done
echo "no terminal: ok"
