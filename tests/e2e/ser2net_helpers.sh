# shellcheck shell=bash
# Shared pieces of the end-to-end tests on network lines: a free port on the
# loopback address, ser2net serving the stand-in exchange's pseudo-terminal
# (e2e_start_peer) on it, and waits for the line, the device and its
# settings. Source after sim_helpers.sh.

SER2NET_PID=""

# free_port: a TCP port on 127.0.0.1 that nothing listens on now.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# ser2net_start ACCEPTER PORT DEVICE: ser2net in the foreground, accepting
# on 127.0.0.1:PORT ("tcp" raw, "telnet(rfc2217)" with COM-port control)
# for DEVICE; returns once it listens.
ser2net_start() {
  local config="$E2E_DIR/ser2net.yaml" accepter=$1
  [ "$accepter" = tcp ] && accepter="" || accepter="$accepter,"
  cat >"$config" <<YAML
connection: &line
  accepter: ${accepter}tcp,127.0.0.1,$2
  connector: serialdev,$3,9600n81,local
YAML
  ser2net -n -c "$config" >>"$E2E_DIR/ser2net.out" 2>&1 &
  SER2NET_PID=$!
  local i
  for ((i = 0; i < 100; i++)); do
    # Listening, and ser2net itself: not a program that took the port meanwhile.
    [[ "$(ss -Hltnp "sport = :$2")" == *"pid=$SER2NET_PID,"* ]] && return 0
    sleep 0.1
  done
  cat "$E2E_DIR/ser2net.out" >&2
  fail "ser2net does not listen on port $2"
}

# network_cleanup: ser2net and the stand-in exchange stopped and waited for,
# then the rest of the test's cleanup; for the EXIT trap.
network_cleanup() {
  ser2net_stop
  if [ -n "$PEER_PID" ]; then
    kill "$PEER_PID" 2>/dev/null || true
    wait "$PEER_PID" 2>/dev/null || true
  fi
  e2e_cleanup
}

ser2net_stop() {
  [ -n "$SER2NET_PID" ] || return 0
  kill "$SER2NET_PID" 2>/dev/null || true
  wait "$SER2NET_PID" 2>/dev/null || true
  SER2NET_PID=""
}

# ser2net_wait_device: waits until ser2net holds the device open (it opens
# it for a connection), so that what the exchange sends reaches it.
ser2net_wait_device() {
  local i
  for ((i = 0; i < 100; i++)); do
    ls -l "/proc/$SER2NET_PID/fd" 2>/dev/null | grep -q -- "-> $PEER_LINE\$" && return 0
    sleep 0.1
  done
  fail "ser2net did not open $PEER_LINE"
}

# wait_line_up: the console's terminal window no longer says in its title
# that the line is down.
wait_line_up() {
  local i
  for ((i = 0; i < 100; i++)); do
    e2e_screen | grep -q -- '- LINE DOWN' || return 0
    sleep 0.1
  done
  fail "the line did not come up"
}

# peer_wait_termios "SPEED STOPBITS": waits until the device is set so.
peer_wait_termios() {
  local i
  for ((i = 0; i < 100; i++)); do
    [ "$(cat "$PEER_DIR/termios" 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the device is set to $(cat "$PEER_DIR/termios"), not $1"
}
