#!/usr/bin/env bash
# The console on a terminal server's port: ser2net on the loopback address
# with a pseudo-terminal as its serial device, the console's COM2 on
# telnet:127.0.0.1:PORT (COM-port control). Bytes go both ways; an FFh comes
# through telnet's stuffing as one FFh both ways (in the log, and at the
# device from a batch line); the COM mode chosen in the Options menu is set
# on the device (its speed and stop bits, what a pseudo-terminal keeps);
# ser2net stops and starts again: the console shows the line down, connects
# again by itself with the same setting, and a batch paced by ETX goes on
# without skipping a line.
# Usage: telnet_line_test.sh CONSOLE
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/sim_helpers.sh"
source "$here/ser2net_helpers.sh"
e2e_start
trap network_cleanup EXIT
e2e_start_peer
log="$E2E_DIR/SESSION.LOG"
port=$(free_port)
ser2net_start "telnet(rfc2217)" "$port" "$PEER_LINE"
line="telnet:127.0.0.1:$port"

# A first run leaves the default KORVELT.CFG; the second logs to SESSION.LOG.
e2e_console "$program" "$line" 1
e2e_wait_for 'COM2 +9600 +7E1'
wait_line_up
e2e_keys M-x
e2e_wait_for 'exit1=0'
cfg_set_byte 6 1
cfg_set_string 188 79 "$log"

e2e_console "$program" "$line" 2
e2e_wait_for 'COM2 +9600 +7E1'
wait_line_up
ser2net_wait_device
peer_wait_termios '9600 1'
peer_send "$PEER_DIR" 'BEFORE \377 THE CHANGE\r\n'
e2e_wait_for 'BEFORE . THE CHANGE'
console_mmc 'display'
peer_wait_received $'DISPLAY;\n'

# Options, COM-Mode, the eighth entry: COM2 1200 7E2.
e2e_keys M-o
e2e_wait_for 'COM-Mode'
e2e_keys c
e2e_wait_for 'COM2 9600 8N1'
e2e_keys Home
for _ in $(seq 7); do e2e_keys Down; done
e2e_keys Enter
e2e_wait_for 'COM2 +1200 +7E2'
wait_line_up
peer_wait_termios '1200 2'
ser2net_wait_device
peer_send "$PEER_DIR" 'AFTER THE CHANGE\r\n'
e2e_wait_for 'AFTER THE CHANGE'

printf 'ONE;\r\nTW\377O;\r\nTHREE;\r\n' >"$E2E_DIR/NIGHT.MML"
batch_start_forced NIGHT.MML
peer_wait_received $'DISPLAY;\nONE;\n'

ser2net_stop
e2e_wait_for '- LINE DOWN' 5
ser2net_start "telnet(rfc2217)" "$port" "$PEER_LINE"
wait_line_up
ser2net_wait_device
peer_wait_termios '1200 2'
e2e_screen | grep -q 'BRUN0' || fail "the batch did not wait across the gap"
peer_send "$PEER_DIR" 'AGAIN\r\n\003'
e2e_wait_for 'AGAIN'
peer_wait_received $'DISPLAY;\nONE;\nTW\377O;\n'
peer_send "$PEER_DIR" '\003'
peer_wait_received $'DISPLAY;\nONE;\nTW\377O;\nTHREE;\n'
peer_send "$PEER_DIR" '\003'
e2e_wait_for 'NOBAT'

e2e_keys M-x
e2e_wait_for 'exit2=0'
python3 - "$log" <<'PY' || fail "the log is not as expected"
import sys
lines = open(sys.argv[1], 'rb').read().split(b'\r\n')
if lines[-1] == b'':
    lines.pop()
# The gap is marked; the reconnection of a COM-mode change is none.
marks = [line[:19] for line in lines[2:4]]
if (lines[:2] != [b'BEFORE \xff THE CHANGE', b'AFTER THE CHANGE'] or lines[4:] != [b'AGAIN'] or
        marks != [b'\x10 KORVELT LINE DOWN', b'\x10 KORVELT LINE BACK']):
    sys.exit('the log holds: ' + repr(lines))
PY
echo "telnet line end-to-end: ok"
