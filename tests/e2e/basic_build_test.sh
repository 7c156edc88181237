#!/usr/bin/env bash
# The basic build of either edition against a stand-in exchange: a first
# start creates an empty KORVELT.CFG at once and comes up on COM2 at 1200
# baud 7E1; "abc;" goes out as "ABC;" with no line end in MMC mode; a
# three-line batch started from the Batchfile dialog sends one line per ETX
# (MPTMON: each line ended by CR) and waits while a menu is open, which takes
# keys and shows what is received meanwhile; Alt+X with an untitled batch file
# saves it through Save-as and writes the 1084-byte record.
# Usage: basic_build_test.sh PROGRAM EDITION (1.010 or 1.09)
set -euo pipefail
program=$1
edition=$2
here=$(dirname "$0")
source "$here/tmux_helpers.sh"
e2e_start
e2e_start_peer

received() { od -An -v -tx1 "$PEER_DIR/received" | tr -d ' \n'; }
hex() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }
# wait_received TEXT: the exchange has received exactly TEXT so far.
wait_received() {
  local want
  want=$(hex "$1")
  for _ in $(seq 100); do
    [ "$(received)" = "$want" ] && return 0
    sleep 0.1
  done
  echo "the exchange received $(received), not $want" >&2
  e2e_screen >&2
  exit 1
}
send_to_console() {
  printf "$1" > "$PEER_DIR/reply.tmp"
  mv "$PEER_DIR/reply.tmp" "$PEER_DIR/send-$2.bin"
}

e2e_console "$program" "$PEER_LINE"
e2e_wait_for 'COM2 *1200 *7E1'
[ -f "$E2E_DIR/KORVELT.CFG" ] && [ ! -s "$E2E_DIR/KORVELT.CFG" ] ||
  { echo "no empty KORVELT.CFG at start" >&2; exit 1; }
e2e_screen | grep -q 'NO LOGFILE!' || { echo "no log title" >&2; e2e_screen >&2; exit 1; }
if [ "$edition" = 1.09 ]; then
  e2e_screen | grep -Eq 'Y\? +N\?' || { echo "no Y? and N? in the status line" >&2; exit 1; }
else
  e2e_screen | grep -q 'NOBAT' || { echo "no batch item in the status line" >&2; exit 1; }
fi

e2e_keys -l 'abc'
e2e_keys -H 3b
wait_received 'ABC;'

# MPTMON: every line is ended by CR.
e2e_keys F10 Right Right Right Enter
e2e_wait_for 'Terminal'
e2e_keys -l 'm'
e2e_wait_for 'MPTMON'

printf 'line one\r\nline two\r\nline three\r\n' > "$E2E_DIR/JOBS.SBT"
e2e_keys F4
e2e_wait_for 'JOBS.SBT'
e2e_keys -l 'JOBS.SBT'
e2e_keys M-s
if [ "$edition" = 1.010 ]; then e2e_wait_for 'BATRUN'; fi
# The first line waits for the exchange: nothing may go out before its ETX,
# which only a quiet while can show.
sleep 0.3
wait_received 'ABC;'
send_to_console '\003' 1
wait_received $'ABC;LINE ONE\r'
send_to_console 'ready\r\n\003' 2
wait_received $'ABC;LINE ONE\rLINE TWO\r'

# The exchange is ready again while the File menu is open: the batch waits
# for the menu, the console goes on showing what it receives and takes the
# key typed at once; the next line goes out when the menu has closed.
e2e_keys M-f
e2e_wait_for 'New Batchfile'
send_to_console 'the exchange is ready for line three\r\n\003' 3
e2e_wait_for ' line three'
[ "$(received)" = "$(hex $'ABC;LINE ONE\rLINE TWO\r')" ] ||
  { echo "a batch line went out while the menu was open" >&2; exit 1; }
e2e_keys -l 'n'
e2e_wait_for 'Untitled'
wait_received $'ABC;LINE ONE\rLINE TWO\rLINE THREE\r'
send_to_console '\003' 4
if [ "$edition" = 1.010 ]; then e2e_wait_for 'NOBAT'; fi

# An untitled batch file with text: Alt+X asks to save it, the key pressed
# the moment the box is drawn answers it, Save-as names the file, and the
# console ends normally with the file written.
e2e_keys -l 'HELP'
e2e_keys M-x
e2e_wait_for 'Save untitled file'
e2e_keys Enter
e2e_wait_for 'Save file as'
e2e_keys -l 'NEW.SBT'
e2e_keys Enter
e2e_wait_for 'exit=[0-9]+'
[ "$(cat "$E2E_DIR/NEW.SBT" 2>/dev/null)" = HELP ] || { echo "NEW.SBT was not saved" >&2; exit 1; }
e2e_screen | grep -q 'exit=0' || { echo "the console did not end with status 0" >&2; exit 1; }
[ "$(stat -c %s "$E2E_DIR/KORVELT.CFG")" = 1084 ] || { echo "KORVELT.CFG is not 1084 bytes" >&2; exit 1; }
[ "$(stat -c %a "$E2E_DIR/KORVELT.CFG")" = 600 ] || { echo "KORVELT.CFG is not owner-only" >&2; exit 1; }
# LinkMode MPTMON at 84, the batch's name at 270.
python3 - "$E2E_DIR/KORVELT.CFG" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
assert data[0:4] == bytes([0x03, 0x00, 0x80, 0xFF]), data[0:4]
assert data[84] == 1, data[84]
assert data[271:271 + data[270]].endswith(b'JOBS.SBT'), data[270:290]
PY
echo "basic build $edition end-to-end: ok"
