#!/usr/bin/env bash
# File names in UTF-8 on the disk: the Batchfile dialog lists "Jürgen.MML"
# with its letters, and the name typed with them starts that very file; a
# name CP437 cannot show ("日誌.MML") is still listed and still starts; a
# new file named with letters beyond ASCII is saved under its UTF-8 name.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
printf 'DISPLAY-ALARM;\r\n' >"$E2E_DIR/Jürgen.MML"
printf 'display-exch-data;\r\n' >"$E2E_DIR/日誌.MML"

console_start
e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_wait_for 'Jürgen\.MML'
e2e_keys -l 'Jürgen.MML'
e2e_keys Enter
e2e_wait_for 'BRUN0'
e2e_keys F7
sim_wait_sent $'DISPLAY-ALARM;\n'
e2e_wait_for 'NOBAT'

# Chosen from the list (its last entry), the name keeps its own bytes.
e2e_keys F4
e2e_wait_for 'Batchfile'
e2e_keys Tab
e2e_keys End
e2e_keys Enter
e2e_wait_gone 'Jürgen\.MML' || fail "the Batchfile dialog stays"
# The exchange may be ready already; when it is, the line has gone or goes
# at once and Force does nothing more.
e2e_keys F7
sim_wait_sent $'DISPLAY-ALARM;\ndisplay-exch-data;\n'
e2e_wait_for 'NOBAT'

# A new file: a new editor window, a line, Save as under a typed name.
e2e_keys M-f
e2e_wait_for 'New file'
e2e_keys n
e2e_wait_for 'Untitled'
e2e_keys -l 'X'
e2e_keys M-f
e2e_wait_for 'Save all'
e2e_keys a
e2e_wait_for 'Name'
e2e_keys -l 'Müller.MML'
e2e_keys Enter
for _ in $(seq 30); do [ -e "$E2E_DIR/Müller.MML" ] && break; sleep 0.1; done
[ -e "$E2E_DIR/Müller.MML" ] || fail "no Müller.MML in UTF-8; the directory holds: $(ls "$E2E_DIR")"
[ "$(ls "$E2E_DIR" | grep -c 'MML$')" = 3 ] || fail "other files appeared: $(ls "$E2E_DIR")"

console_quit
echo "UTF-8 file names end-to-end: ok"
