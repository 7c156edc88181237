#!/usr/bin/env bash
# A look-up field after a pick from its history list: MMC-Info's Name and
# ID fields, each given a text once, offer it again under Down; picked and
# typed over, the typing replaces it ("QRS" over ABCDEF, "789" over 99999)
# and Backspace deletes the last character typed.
# Usage: lookup_history_test.sh CONSOLE SIMULATOR DATA_DIR GENERATOR
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
(cd "$E2E_DIR" && "$4" zentrix --set-config) || fail "the sample data were not written"

open_lookup() {
  e2e_keys M-t
  e2e_wait_for 'MMC-Layout'
  e2e_keys m
  e2e_wait_for 'MMC-Info'
}
# looked_up FIELD_KEYS TEXT: opens the look-up, moves to the field with
# FIELD_KEYS, types TEXT, asks with Enter and dismisses the "not found" box.
looked_up() {
  open_lookup
  [ -n "$1" ] && e2e_keys $1
  e2e_keys -l "$2"
  e2e_keys Enter
  e2e_wait_for 'not found'
  e2e_keys Enter
  for _ in $(seq 50); do e2e_screen | grep -q 'not found' || break; sleep 0.1; done
}
# picked_and_typed FIELD_KEYS TEXT SHOWN: opens the look-up, moves to the
# field with FIELD_KEYS, picks the history's entry with Down and Enter,
# types TEXT and a Backspace; the field must then show SHOWN alone.
picked_and_typed() {
  open_lookup
  [ -n "$1" ] && e2e_keys $1
  e2e_keys Down
  e2e_wait_for '▲↓▌'
  e2e_keys Enter
  for _ in $(seq 50); do e2e_screen | grep -q '▲↓▌' || break; sleep 0.1; done
  e2e_keys -l "$2"
  e2e_keys BSpace
  e2e_wait_for "║   $3 +▐↓▌" || fail "the field does not show $3 alone after the pick"
  e2e_keys Escape
  for _ in $(seq 50); do e2e_screen | grep -q 'MMC-Info' || break; sleep 0.1; done
}

console_start
looked_up '' 'abcdef'
picked_and_typed '' 'QRS' 'QR'
looked_up 'C-y Tab' '99999'
picked_and_typed Tab '789' '78'
sim_expect_sent ''
console_quit
echo "look-up history end-to-end: ok"
