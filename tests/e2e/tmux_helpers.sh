# Shared pieces of the end-to-end tests: a private tmux server with one
# 80 x 50 pane running a shell, and helpers to type and to wait for text.
# Source it; call e2e_start first and rely on its trap to clean up.

E2E_SOCKET="korvelt-e2e-$$"
E2E_DIR=""
PEER_DIR=""
PEER_PID=""
PEER_LINE=""

e2e_tmux() { tmux -L "$E2E_SOCKET" "$@"; }

# e2e_remove_dir DIR: removes DIR, trying again for up to three seconds
# while what ran in it (a console ending on the hang-up) still writes there.
e2e_remove_dir() {
  local i
  for ((i = 0; i < 30; i++)); do
    rm -rf "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  rm -rf "$1"
}

e2e_cleanup() {
  e2e_tmux kill-server 2>/dev/null || true
  if [ -n "$PEER_PID" ]; then
    kill "$PEER_PID" 2>/dev/null || true
    wait "$PEER_PID" 2>/dev/null || true
  fi
  [ -n "$PEER_DIR" ] && e2e_remove_dir "$PEER_DIR"
  [ -n "$E2E_DIR" ] && e2e_remove_dir "$E2E_DIR"
  return 0
}

# e2e_start_peer: a silent stand-in exchange (pty_peer.py) on a new
# pseudo-terminal: its line in PEER_LINE, every byte it receives in
# $PEER_DIR/received; a file dropped as $PEER_DIR/send-*.bin is sent.
e2e_start_peer() {
  PEER_DIR=$(mktemp -d)
  python3 "$(dirname "${BASH_SOURCE[0]}")/pty_peer.py" "$PEER_DIR/path" "$PEER_DIR/received" "$PEER_DIR" &
  PEER_PID=$!
  for _ in $(seq 50); do [ -s "$PEER_DIR/path" ] && break; sleep 0.1; done
  PEER_LINE=$(cat "$PEER_DIR/path")
}

# e2e_start: a fresh working directory and a shell in a detached 80 x 50 pane.
e2e_start() {
  E2E_DIR=$(mktemp -d)
  trap e2e_cleanup EXIT
  e2e_tmux -f /dev/null new-session -d -x 80 -y 50 -c "$E2E_DIR" \
    "env TERM=xterm-256color PS1='e2e\$ ' sh"
  e2e_wait_for 'e2e\$'
}

e2e_screen() { e2e_tmux capture-pane -p; }

# fail MESSAGE: ends the test with MESSAGE and the pane's screen.
fail() {
  echo "FAIL: $*" >&2
  e2e_screen >&2 || true
  exit 1
}

# e2e_need_mounts WHAT: skips the test (77) unless it runs as root with
# mount namespaces, where a tmpfs of its own can be mounted.
e2e_need_mounts() {
  [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null && return 0
  echo "$1: needs root and mount namespaces, skipped"
  exit 77
}

# e2e_wait_for REGEX [SECONDS]: waits until the pane shows REGEX.
e2e_wait_for() {
  local pattern=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    if e2e_screen | grep -Eq -- "$pattern"; then return 0; fi
    sleep 0.1
  done
  echo "timed out waiting for: $pattern" >&2
  e2e_screen >&2
  return 1
}

# e2e_wait_gone REGEX [SECONDS]: waits until the pane no longer shows REGEX.
e2e_wait_gone() {
  local pattern=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 10; i++)); do
    if ! e2e_screen | grep -Eq -- "$pattern"; then return 0; fi
    sleep 0.1
  done
  echo "still shown after $limit s: $pattern" >&2
  e2e_screen >&2
  return 1
}

e2e_keys() { e2e_tmux send-keys "$@"; }

# e2e_console PROGRAM LINE [TAG]: runs the console in the pane with COM2 on
# LINE; when it ends, the shell shows "exitTAG=" and its status.
e2e_console() { e2e_keys "KORVELT_COM2=$2 $1; echo \"exit${3:-}=\$?\"" Enter; }

# e2e_mouse BUTTON COLUMN ROW: presses and releases a mouse button at the
# cell (from 0) as an SGR mouse report; BUTTON is the report's code (0 the
# left button, 4 added for Shift, 64 and 65 the wheel up and down, which
# have no release).
e2e_mouse() {
  local code=$1 x=$(($2 + 1)) y=$(($3 + 1))
  e2e_keys -H $(printf '\033[<%d;%d;%dM' "$code" "$x" "$y" | od -An -tx1)
  if [ "$code" -lt 64 ]; then
    e2e_keys -H $(printf '\033[<%d;%d;%dm' "$code" "$x" "$y" | od -An -tx1)
  fi
}
e2e_click() { e2e_mouse 0 "$1" "$2"; }
