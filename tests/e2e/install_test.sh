#!/usr/bin/env bash
# The console as an installed Linux program: --help, --version and an
# unknown option work without a terminal; `cmake --install` puts the
# programs, the data files and the manual pages under a prefix; the pages
# render without warnings; the installed console started in an empty
# directory finds the installed sequence table and draws the exchange's
# screen instead of showing its escape sequences, and shows the installed
# README.TXT.
# Usage: install_test.sh CONSOLE SIMULATOR BUILD_DIR CMAKE
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
build_dir=$3
cmake_program=$4

# run_detached OUT ERR PROGRAM ARGS...: no terminal at all (no TERM, stdin
# from /dev/null, output to files); echoes the exit status.
run_detached() {
  local out=$1 err=$2
  shift 2
  local status=0
  env -i PATH="$PATH" "$@" </dev/null >"$out" 2>"$err" || status=$?
  echo "$status"
}

# output_has FILE REGEX: FILE has a line matching REGEX; "-" means FILE is empty.
output_has() {
  if [ "$2" = - ]; then [ ! -s "$1" ]; else grep -q -- "$2" "$1"; fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
while IFS='|' read -r program arg want_status want_out want_err; do
  status=$(run_detached "$work/out" "$work/err" "$program" "$arg")
  [ "$status" = "$want_status" ] || { cat "$work/err" >&2; echo "FAIL: $arg: status $status" >&2; exit 1; }
  output_has "$work/out" "$want_out" || { echo "FAIL: $arg: stdout is not $want_out" >&2; exit 1; }
  output_has "$work/err" "$want_err" || { echo "FAIL: $arg: stderr is not $want_err" >&2; exit 1; }
done <<CASES
$1|--help|0|KORVELT_COM2|-
$1|--version|0|^korvelt 1\.042|-
$1|--no-such-option|2|-|Try 'korvelt --help'
$2|--version|0|^s12sim [0-9]|-
CASES
run_detached "$work/out" "$work/err" "$1" --no-such-option >/dev/null
[ "$(wc -l <"$work/err")" = 2 ] || { echo "FAIL: the unknown option's error is not one line and the hint" >&2; exit 1; }

prefix="$work/prefix"
"$cmake_program" --install "$build_dir" --prefix "$prefix" >/dev/null
for file in bin/korvelt bin/s12sim share/korvelt/KORVELT.ANS share/korvelt/README.TXT \
  share/man/man1/korvelt.1.gz share/man/man1/s12sim.1.gz share/doc/korvelt/copyright; do
  [ -f "$prefix/$file" ] || { echo "FAIL: not installed: $file" >&2; exit 1; }
done
for page in korvelt s12sim korvelt-basic korvelt-basic-109; do
  MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" >"$work/page" 2>"$work/warnings"
  [ ! -s "$work/warnings" ] || { cat "$work/warnings" >&2; echo "FAIL: $page.1 renders with warnings" >&2; exit 1; }
  grep -q -- '--version' "$work/page" || { echo "FAIL: $page.1 does not name --version" >&2; exit 1; }
done

# The installed console in an empty directory, on the simulator's line.
sim_start "$prefix/bin/korvelt" "$prefix/bin/s12sim"
[ ! -e "$E2E_DIR/KORVELT.ANS" ] || fail "the test directory is not empty"
console_start
console_mmc 'vt100'
e2e_wait_for 'UNDERLINE: END'
e2e_keys F6
e2e_wait_for '└─{50}┘' || fail "the installed table did not draw the box"
e2e_screen | grep -Eq '\[[0-9;]*[HJm]|lqqq' && fail "escape sequences shown as text"
e2e_keys F6
e2e_keys M-f r
e2e_wait_for 'The console talks to one operator port' || fail "the installed README.TXT is not shown"
e2e_keys Escape
console_quit
[ ! -e "$E2E_DIR/KORVELT.ANS" ] || fail "the installed table was copied into the working directory"
echo "install end-to-end: ok"
