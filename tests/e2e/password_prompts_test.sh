#!/usr/bin/env bash
# A line typed at a password prompt of any common form ("Password: ",
# "ENTER PASSWORD :", "PASSWD: ") is sent but never kept in KORVELT.HIS;
# a line typed after the exchange has said something else is kept.
# Usage: password_prompts_test.sh CONSOLE
set -euo pipefail
program=$1
source "$(dirname "$0")/tmux_helpers.sh"
e2e_start
e2e_start_peer

# wait_received TEXT: waits until the exchange has received TEXT.
wait_received() {
  local i
  for ((i = 0; i < 100; i++)); do
    grep -qF -- "$1" "$PEER_DIR/received" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "the exchange did not receive $1"
}

# prompt_then_type N PROMPT LINE: the exchange shows PROMPT, the operator
# types LINE and ends it with ";".
prompt_then_type() {
  printf '\r\n%s' "$2" >"$PEER_DIR/.drop"
  mv "$PEER_DIR/.drop" "$PEER_DIR/send-$1.bin"
  e2e_wait_for "$(printf '%s' "$2" | sed 's/ *$//')"
  e2e_keys -l "$3"
  e2e_keys -H 3b
  wait_received "${3^^};"
}

e2e_console "$program" "$PEER_LINE"
e2e_wait_for 'COM2 +9600 +7E1'
prompt_then_type 1 'Password: ' 'first-secret'
prompt_then_type 2 'ENTER PASSWORD :' 'second-secret'
prompt_then_type 3 'PASSWD: ' 'third-secret'
prompt_then_type 4 'WELCOME' 'display-alarm'
e2e_keys M-x
e2e_wait_for 'exit=0'
grep -aq 'display-alarm;' "$E2E_DIR/KORVELT.HIS" || fail "the line after the log-on is not in the history"
grep -aq 'secret' "$E2E_DIR/KORVELT.HIS" && fail "a password is in KORVELT.HIS"
echo "password prompts end-to-end: ok"
