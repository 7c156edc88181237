#!/usr/bin/env bash
# The option dialogs through the whole console. S12-Userdata: the password
# typed behind asterisks is what PSW (Alt+W) sends to the exchange (asked
# first, as the exchange has not asked for it). Tools: a
# tool named with blanks around it shows in the Tools menu; chosen there it
# runs in its own directory after "Type EXIT to return...", and the console
# comes back redrawn. At exit KORVELT.CFG holds the password and the trimmed
# name.
# Usage: option_dialogs_test.sh CONSOLE
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
e2e_start
e2e_start_peer
CONSOLE="COMSPEC=/bin/sh $1"
SIM_LINE=$PEER_LINE
tool_dir="$E2E_DIR/my tools"
mkdir -p "$tool_dir"
cat >"$tool_dir/list.sh" <<SCRIPT
#!/bin/sh
pwd > "$E2E_DIR/tool.out"
echo "TOOL IS RUNNING"
while [ ! -e "$E2E_DIR/go" ]; do sleep 0.1; done
SCRIPT
chmod +x "$tool_dir/list.sh"

received() { od -An -tx1 "$PEER_DIR/received" | tr -d ' \n'; }
dialog_gone() {
  for _ in $(seq 50); do e2e_screen | grep -q "$1" || return 0; sleep 0.1; done
  fail "the dialog $1 did not close"
}

console_start
e2e_keys M-o
e2e_wait_for 'S12-Userdata'
e2e_keys u
e2e_wait_for 'MMC-Password'
e2e_keys Tab
e2e_keys -l 'Pw4711'
e2e_wait_for '\*\*\*\*\*\*'
e2e_screen | grep -q 'Pw4711' && fail "the password shows in the clear"
e2e_keys Enter
dialog_gone 'MMC-Password'
e2e_keys M-w
# The silent exchange has asked for nothing: PSW asks first, Yes sends.
e2e_wait_for 'The exchange has not asked'
e2e_keys -l 'y'
want=$(hex_of_text 'Pw4711;' | tr -d ' ')
for _ in $(seq 100); do [[ "$(received)" == "$want"* ]] && break; sleep 0.1; done
[[ "$(received)" == "$want"* ]] || fail "PSW sent $(received), not the password"

e2e_keys M-o
e2e_wait_for 'S12-Userdata'
e2e_keys t
e2e_wait_for 'Name:.*File:'
e2e_keys -l '  Lister  '
e2e_keys Tab
e2e_keys -l "$tool_dir/list.sh"
e2e_keys Enter
dialog_gone 'Name:.*File:'

e2e_keys M-t
e2e_wait_for 'Lister'
e2e_keys End Enter
e2e_wait_for 'TOOL IS RUNNING'
e2e_screen | grep -q 'Type EXIT to return\.\.\.' || fail "no message before the tool"
[ "$(cat "$E2E_DIR/tool.out")" = "$tool_dir" ] || fail "the tool ran in $(cat "$E2E_DIR/tool.out")"
touch "$E2E_DIR/go"
e2e_wait_for 'COM2 +9600 +7E1'
e2e_screen | grep -Eq 'File +Edit +Options' || fail "the menu bar was not redrawn"
e2e_screen | grep -q 'TOOL IS RUNNING' && fail "the tool's output is still on the screen"

console_quit
python3 - "$E2E_DIR/KORVELT.CFG" <<'PY' || fail "KORVELT.CFG does not hold the password and the trimmed tool name"
import sys
cfg = open(sys.argv[1], 'rb').read()
assert cfg[428:428 + 7] == b'\x06Pw4711', cfg[428:441]
assert cfg[452:452 + 7] == b'\x06Lister', cfg[452:473]
PY
echo "option dialogs end-to-end: ok"
