#!/usr/bin/env bash
# The viewer's copy on a small disk: in a working directory on an 8 MB
# tmpfs (in a mount namespace of the console's own), README.TXT of 200 000
# empty lines (200 KB, a copy of 51 MB) is refused with "Not enough disk
# space", and nothing fills the disk. Needs root for the mount; otherwise
# skipped (77).
# Usage: viewer_disk_space_test.sh CONSOLE
set -euo pipefail
program=$1
source "$(dirname "$0")/tmux_helpers.sh"
e2e_need_mounts "viewer disk space"
e2e_start
e2e_start_peer

mkdir "$E2E_DIR/disk"
e2e_keys "unshare -m sh -c 'mount -t tmpfs -o size=8m tmpfs disk && cd disk && head -c 200000 /dev/zero | tr \"\\\\0\" \"\\\\n\" >README.TXT && KORVELT_COM2=$PEER_LINE $program; df -k . | tail -1 >../df.txt'; echo \"exit=\$?\"" Enter
e2e_wait_for 'COM2 +9600 +7E1'
e2e_keys M-f
e2e_wait_for 'Readme\.txt'
e2e_keys r
e2e_wait_for 'Not enough disk space'
e2e_wait_for "for the viewer's copy"
e2e_keys Enter
e2e_keys M-x
e2e_wait_for 'exit=0'
used=$(awk '{print $3}' "$E2E_DIR/df.txt")
[ "$used" -lt 1024 ] || fail "the disk holds $used KB after the refusal"
echo "viewer disk space end-to-end: ok"
