#!/usr/bin/env bash
# The rescue on a full disk: an editor text saved as disk/NOTES.TXT on an
# 8 MB tmpfs (in a mount namespace of the console's own), then changed while
# the disk fills up, is rescued at SIGTERM in the working directory as
# NOTES.TXT.SAV, owner-only; once the terminal is restored, standard error
# says where it went. Needs root for the mount; otherwise skipped (77).
# Usage: rescue_full_disk_test.sh CONSOLE
set -euo pipefail
program=$1
source "$(dirname "$0")/tmux_helpers.sh"
e2e_need_mounts "rescue on a full disk"
e2e_start
e2e_start_peer

pid_file="$E2E_DIR/console.pid"
mkdir "$E2E_DIR/disk"
e2e_keys "unshare -m sh -c 'mount -t tmpfs -o size=8m tmpfs disk && echo \$\$ >$pid_file && KORVELT_COM2=$PEER_LINE exec $program'; echo \"exit=\$?\"" Enter
e2e_wait_for 'COM2 +9600 +7E1'
e2e_keys M-f
e2e_wait_for 'New file'
e2e_keys n
e2e_wait_for 'Untitled'
e2e_keys -l 'Trunk 001-01 checked'
e2e_keys M-f
e2e_wait_for 'Save as'
e2e_keys a
e2e_wait_for 'Save file as'
e2e_keys -l 'disk/NOTES.TXT'
e2e_keys Enter
e2e_wait_for "═ $E2E_DIR/disk/NOTES\.TXT ═"

# The disk fills up behind the console's back, then the text changes.
pid=$(cat "$pid_file")
nsenter -t "$pid" -m sh -c "cat /dev/zero >$E2E_DIR/disk/fill" 2>/dev/null || true
nsenter -t "$pid" -m df -k "$E2E_DIR/disk" | tail -1 | awk '{exit !($4 == 0)}' || fail "the tmpfs is not full"
e2e_keys Enter
e2e_keys -l 'not saved yet'
e2e_wait_for 'not saved yet'
kill -TERM "$pid"
e2e_wait_for 'exit=[0-9]+' 5 || fail "SIGTERM did not end the console"

rescue="$E2E_DIR/NOTES.TXT.SAV"
[ -f "$rescue" ] || fail "no rescue in the working directory: $(ls "$E2E_DIR")"
[ "$(od -An -tx1 "$rescue" | tr -d ' \n')" = "$(printf 'Trunk 001-01 checked\r\nnot saved yet' | od -An -tx1 | tr -d ' \n')" ] ||
  fail "the rescue holds: $(od -c "$rescue")"
[ "$(stat -c %a "$rescue")" = 600 ] || fail "the rescue has mode $(stat -c %a "$rescue")"
# Written while the console held the screen, the line would have gone with it.
e2e_tmux capture-pane -p -J |
  grep -qF "korvelt: unsaved text of $E2E_DIR/disk/NOTES.TXT rescued in NOTES.TXT.SAV" ||
  fail "standard error did not say where the rescue went"
echo "rescue on a full disk end-to-end: ok"
