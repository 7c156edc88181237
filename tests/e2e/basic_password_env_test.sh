#!/usr/bin/env bash
# The basic build reads its MMC password from KORVELT_MMC_PASSWORD once and
# takes it out of the environment: the DOS shell it starts does not inherit
# it, and the console's own environment no longer shows it; PSW at the
# exchange's request still sends it.
# Usage: basic_password_env_test.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/tmux_helpers.sh"
e2e_start
e2e_start_peer
secret='Q9-SECRET'

# The "shell": notes its own environment and its parent's (the console's).
cat >"$E2E_DIR/shell.sh" <<'SH'
#!/bin/sh
env >child.env
tr '\0' '\n' </proc/$PPID/environ >console.env
SH
chmod +x "$E2E_DIR/shell.sh"

e2e_keys "KORVELT_MMC_PASSWORD=$secret COMSPEC=$E2E_DIR/shell.sh KORVELT_COM2=$PEER_LINE $program; echo \"exit=\$?\"" Enter
e2e_wait_for 'COM2 *1200 *7E1'
e2e_keys M-f
e2e_wait_for 'DOS shell'
e2e_keys d
for _ in $(seq 100); do [ -s "$E2E_DIR/console.env" ] && break; sleep 0.05; done
[ -s "$E2E_DIR/child.env" ] || fail "the DOS shell did not run"
grep -q 'COMSPEC=' "$E2E_DIR/child.env" || fail "the shell's environment is not whole"
grep -q 'KORVELT_MMC_PASSWORD' "$E2E_DIR/child.env" && fail "the DOS shell inherited the password variable"
grep -q "$secret" "$E2E_DIR/child.env" && fail "the DOS shell's environment holds the password"
grep -q "$secret" "$E2E_DIR/console.env" && fail "the console's environment still shows the password"
e2e_wait_for 'COM2 *1200 *7E1'
printf '\r\nPASSWORD: ' >"$PEER_DIR/.drop"
mv "$PEER_DIR/.drop" "$PEER_DIR/send-1.bin"
e2e_wait_for 'PASSWORD:'
e2e_keys M-w
for _ in $(seq 100); do grep -q "$secret;" "$PEER_DIR/received" && break; sleep 0.05; done
grep -q "$secret;" "$PEER_DIR/received" || fail "PSW did not send the password"
e2e_keys M-x
e2e_wait_for 'exit=0'
echo "basic build password environment end-to-end: ok"
