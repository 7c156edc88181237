#!/usr/bin/env bash
# The DOS shell: File/DOS shell hands the terminal to a shell on a cleared
# screen after "Type EXIT to return..."; what the exchange sends meanwhile reaches the log while
# the shell still runs; "exit" brings the console back, redrawn, with those
# lines in the scroll-back.
# Usage: dos_shell_test.sh CONSOLE
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
e2e_start
e2e_start_peer
CONSOLE="COMSPEC=/bin/sh PS1='child\$ ' $1"
SIM_LINE=$PEER_LINE
log="$E2E_DIR/SESSION.LOG"

make_default_cfg
cfg_set_byte 6 1
cfg_set_string 188 79 "$log"
console_start

e2e_keys M-f
e2e_wait_for 'DOS shell'
e2e_keys d
e2e_wait_for '^child\$'
e2e_screen | head -1 | grep -q '^Type EXIT to return\.\.\.' || fail "no shell message at the top before the shell"
e2e_screen | grep -q 'exit1=0' && fail "the lines from before the console still show above the shell"
e2e_screen | grep -Eq 'COM2 +9600 +7E1' && fail "the console still shows while the shell runs"

printf 'AWAY LINE ONE\r\nAWAY LINE TWO\r\n' >"$PEER_DIR/send-1.bin"
for _ in $(seq 50); do grep -q 'AWAY LINE TWO' "$log" 2>/dev/null && break; sleep 0.1; done
grep -q 'AWAY LINE ONE' "$log" || fail "the lines sent during the shell are not in the log"
grep -q 'AWAY LINE TWO' "$log" || fail "the lines sent during the shell are not in the log"

e2e_keys -l 'exit'
e2e_keys Enter
e2e_wait_for 'COM2 +9600 +7E1'
e2e_screen | grep -Eq 'File +Edit +Options' || fail "the menu bar was not redrawn"
e2e_wait_for '^.?AWAY LINE ONE' 
e2e_wait_for '^.?AWAY LINE TWO'
e2e_screen | grep -q 'child\$' && fail "the shell's screen is still there"
console_quit
echo "DOS shell end-to-end: ok"
