# shellcheck shell=bash
# Shared pieces of the end-to-end tests that talk to the exchange simulator:
# the tmux pane of tmux_helpers.sh, a simulator on a pseudo-terminal that logs
# every byte the console sends, and helpers to run the console on it, to
# check the wire and to patch KORVELT.CFG.
# Usage: sim_start CONSOLE SIMULATOR (the console then starts in the empty
# E2E_DIR); the EXIT trap stops the simulator by its pid and the tmux server.

source "$(dirname "${BASH_SOURCE[0]}")/tmux_helpers.sh"

SIM_DIR=""
SIM_PID=""
SIM_LINE=""
SIM_LOG=""
SIM_SENT=""
CONSOLE=""
CONSOLE_RUNS=0

sim_cleanup() {
  if [ -n "$SIM_PID" ]; then
    kill "$SIM_PID" 2>/dev/null || true
    wait "$SIM_PID" 2>/dev/null || true
  fi
  e2e_cleanup
  [ -n "$SIM_DIR" ] && e2e_remove_dir "$SIM_DIR"
  return 0
}

# sim_start CONSOLE SIMULATOR [SIMULATOR OPTIONS...]: what the console
# sends goes to SIM_LOG, what the simulator sends to SIM_SENT.
sim_start() {
  CONSOLE=$1
  local simulator=$2
  shift 2
  e2e_start
  SIM_DIR=$(mktemp -d)
  trap sim_cleanup EXIT
  SIM_LINE="$SIM_DIR/line"
  SIM_LOG="$SIM_DIR/received.log"
  SIM_SENT="$SIM_DIR/sent.log"
  "$simulator" --link "$SIM_LINE" --log "$SIM_LOG" --sent-log "$SIM_SENT" "$@" >"$SIM_DIR/out" 2>"$SIM_DIR/err" &
  SIM_PID=$!
  local i
  for ((i = 0; i < 50; i++)); do [ -e "$SIM_LINE" ] && return 0; sleep 0.1; done
  cat "$SIM_DIR/err" >&2
  fail "the simulator did not start"
}

# console_start: runs the console in the pane, on the simulator's line as
# COM2, and waits for its status line. Each run echoes its own exit status.
console_start() {
  CONSOLE_RUNS=$((CONSOLE_RUNS + 1))
  e2e_console "$CONSOLE" "$SIM_LINE" "$CONSOLE_RUNS"
  e2e_wait_for 'COM2 +9600 +7E1'
}

# console_quit: Alt+X; the console must end with status 0 and give the shell
# its prompt back.
console_quit() {
  e2e_keys M-x
  e2e_wait_for "exit$CONSOLE_RUNS=[0-9]+"
  e2e_screen | grep -q "exit$CONSOLE_RUNS=0" || fail "the console did not end with status 0"
  e2e_screen | grep -A1 "exit$CONSOLE_RUNS=0" | tail -1 | grep -q '^e2e\$' ||
    fail "no shell prompt after the console ended"
}

# console_new_file: File / New file, then waits for the untitled editor window.
console_new_file() {
  e2e_keys M-f
  e2e_wait_for 'New file'
  e2e_keys n
  e2e_wait_for 'Untitled'
}

# console_mmc TEXT: types TEXT on the command line and ends it with ";"
# (which tmux would otherwise take for its own command separator).
console_mmc() {
  e2e_keys -l "$1"
  e2e_keys -H 3b
}

# The bytes of a file, or of a text, as " xx xx ..." so that a search for
# one inside the other matches whole bytes only.
hex_of_file() { od -An -v -tx1 "$1" | tr -d '\n'; }
hex_of_text() { printf '%s' "$1" | od -An -v -tx1 | tr -d '\n'; }

# peer_send DIR TEXT: the stand-in exchange (pty_peer.py) behind DIR sends
# TEXT (printf escapes).
peer_send() {
  printf '%b' "$2" >"$1/reply.tmp"
  mv "$1/reply.tmp" "$1/send-$RANDOM.bin"
}

# peer_wait_received_in DIR TEXT: waits until the exchange behind DIR has
# received TEXT (a bash $'...' string) among what it received.
peer_wait_received_in() {
  local want i
  want=$(hex_of_text "$2")
  for ((i = 0; i < 100; i++)); do
    [[ "$(hex_of_file "$1/received")" == *"$want"* ]] && return 0
    sleep 0.1
  done
  fail "the exchange in $1 did not receive $(printf '%q' "$2"); it has: $(hex_of_file "$1/received")"
}

# batch_start_forced NAME: starts the batch file NAME from the Batchfile
# dialog (F4) and forces its first line (F7), as an MMC batch waits for it.
batch_start_forced() {
  e2e_keys F4
  e2e_wait_for "$1"
  e2e_keys -l "$1"
  e2e_keys Enter
  e2e_wait_for 'BRUN0'
  e2e_keys F7
}

# sim_wait_sent TEXT [SECONDS]: waits until the console has sent TEXT (a
# bash $'...' string) to the simulator.
sim_wait_sent() {
  local want i
  want=$(hex_of_text "$1")
  for ((i = 0; i < ${2:-10} * 10; i++)); do
    [[ "$(hex_of_file "$SIM_LOG")" == *"$want"* ]] && return 0
    sleep 0.1
  done
  fail "the simulator did not receive $(printf '%q' "$1"); it has: $(hex_of_file "$SIM_LOG")"
}

# peer_expect_received TEXT: waits until the stand-in exchange of
# e2e_start_peer has received TEXT; it must have received exactly that.
peer_expect_received() {
  local want
  want=$(hex_of_text "$1")
  for _ in $(seq 100); do
    [[ "$(hex_of_file "$PEER_DIR/received")" == *"$want"* ]] && break
    sleep 0.1
  done
  [[ "$(hex_of_file "$PEER_DIR/received")" == "$want" ]] ||
    fail "the exchange received $(hex_of_file "$PEER_DIR/received"), not $want"
}

# sim_expect_sent TEXT: the simulator has received exactly TEXT so far.
sim_expect_sent() {
  [ "$(hex_of_file "$SIM_LOG")" = "$(hex_of_text "$1")" ] ||
    fail "the simulator received $(hex_of_file "$SIM_LOG"), not $(hex_of_text "$1")"
}

# make_default_cfg: one start and Alt+X in the test directory leave the
# default KORVELT.CFG there, ready to be patched.
make_default_cfg() {
  console_start
  console_quit
  [ "$(stat -c %s "$E2E_DIR/KORVELT.CFG")" = 1495 ] || fail "KORVELT.CFG is not 1495 bytes"
}

# cfg_set_byte OFFSET VALUE and cfg_set_string OFFSET CAPACITY TEXT patch
# KORVELT.CFG in the test directory (a string: length byte, then CAPACITY
# characters, the unused ones zero).
cfg_set_byte() {
  python3 - "$E2E_DIR/KORVELT.CFG" "$1" "$2" <<'EOF'
import sys
path, offset, value = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = bytearray(open(path, 'rb').read())
data[offset] = value
open(path, 'wb').write(data)
EOF
}

cfg_set_string() {
  python3 - "$E2E_DIR/KORVELT.CFG" "$1" "$2" "$3" <<'EOF'
import sys
path, offset, capacity, text = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4].encode('cp437')
assert len(text) <= capacity, 'text longer than the field'
data = bytearray(open(path, 'rb').read())
data[offset:offset + 1 + capacity] = bytes([len(text)]) + text.ljust(capacity, b'\0')
open(path, 'wb').write(data)
EOF
}

# screen_has_at ROW COLUMN TEXT: the pane shows TEXT at ROW and COLUMN (from
# 0), counted in characters of the UTF-8 capture.
screen_has_at() {
  e2e_screen | python3 -c '
import sys
row, column, text = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
lines = sys.stdin.buffer.read().decode("utf-8").split("\n")
sys.exit(0 if row < len(lines) and lines[row][column:column + len(text)] == text else 1)
' "$1" "$2" "$3"
}

# history_texts LIST: the texts of history list LIST in KORVELT.HIS in the
# test directory, one a line, the newest first.
history_texts() {
  python3 - "$E2E_DIR/KORVELT.HIS" "$1" <<'EOF_PY'
import sys
data = open(sys.argv[1], 'rb').read()
wanted = int(sys.argv[2])
size = data[0] | data[1] << 8
buffer = data[2:2 + size]
i = 1
while i + 3 <= len(buffer) and buffer[i] == 0:
    length = buffer[i + 2]
    if buffer[i + 1] == wanted:
        print(buffer[i + 3:i + 3 + length].decode('cp437'))
    i += 3 + length
EOF_PY
}

# peer_wait_received TEXT: waits until the stand-in exchange (e2e_start_peer)
# has received exactly TEXT (a bash $'...' string) so far.
peer_wait_received() {
  local want i
  want=$(hex_of_text "$1")
  for ((i = 0; i < 100; i++)); do [ "$(hex_of_file "$PEER_DIR/received")" = "$want" ] && return 0; sleep 0.1; done
  fail "the exchange received$(hex_of_file "$PEER_DIR/received"), not$want"
}
