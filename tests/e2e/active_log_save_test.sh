#!/usr/bin/env bash
# No editor text replaces the logged lines: with logging on, an editor's
# Save as onto the log's name asks "is active Logfile and read only!" and,
# cancelled, writes nothing; at the end of the program the question to save
# the changed window leads to the same box, and cancelling it keeps the
# program running; the log holds only what was received.
# Usage: active_log_save_test.sh CONSOLE SIMULATOR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
log="$E2E_DIR/SESSION.LOG"

make_default_cfg
cfg_set_byte 6 1
cfg_set_string 188 79 "$log"

# save_as_onto_log: types the log's name into "Save file as" and cancels the
# box that refuses it.
save_as_onto_log() {
  e2e_wait_for 'Save file as'
  e2e_keys -l "$log"
  e2e_keys Enter
  e2e_wait_for 'is active Logfile and read only!'
  e2e_wait_for 'Save under new filename\?'
  e2e_keys Escape
  e2e_wait_gone 'is active Logfile' || fail "the box is still shown"
  [ "$(hex_of_file "$log")" = "$logged" ] || fail "the log was written: $(od -c "$log" | head)"
}

console_start
e2e_wait_for 'LGON'
console_mmc 'display-alarm'
for _ in $(seq 30); do grep -q 'END OF OUTPUT' "$log" 2>/dev/null && break; sleep 0.1; done
grep -q 'END OF OUTPUT' "$log" || fail "the answer is not in the log"
logged=$(hex_of_file "$log")

e2e_keys M-f
e2e_wait_for 'New file'
e2e_keys n
e2e_wait_for 'Untitled'
e2e_keys -l 'edited text'
e2e_wait_for 'edited text'
e2e_keys M-f
e2e_wait_for 'Save as'
e2e_keys a
save_as_onto_log

e2e_keys M-x
e2e_wait_for 'Save untitled file\?'
e2e_keys Enter
save_as_onto_log
e2e_screen | grep -q "exit$CONSOLE_RUNS=" && fail "the program ended"
e2e_wait_for 'edited text'

e2e_keys M-x
e2e_wait_for 'Save untitled file\?'
e2e_keys n
e2e_wait_for "exit$CONSOLE_RUNS=[0-9]+"
e2e_screen | grep -q "exit$CONSOLE_RUNS=0" || fail "the console did not end with status 0"
[ "$(hex_of_file "$log")" = "$logged" ] || fail "the log changed at the end"
echo "active log save end-to-end: ok"
