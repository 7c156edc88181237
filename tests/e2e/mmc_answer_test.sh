#!/usr/bin/env bash
# An MMC typed in lower case on the command line goes to the exchange at once,
# upper-cased and ended by ";" and LF, and the exchange's answer shows in the
# scroll-back.
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

console_start
console_mmc 'display-alarm'
sim_wait_sent $'DISPLAY-ALARM;\n'
e2e_wait_for 'END OF OUTPUT'
screen=$(e2e_screen)
for line in '^║DISPLAY-ALARM *║' 'NO\.  CLASS  DATE' '0012 MAJOR .*PCM LINK LOSS OF SIGNAL' \
  '0021 WARN .*FILE SPACE ABOVE 80 PERCENT' '4 ALARMS ACTIVE'; do
  grep -Eq -- "$line" <<<"$screen" || fail "the answer lacks: $line"
done
sim_expect_sent $'DISPLAY-ALARM;\n'

console_quit
echo "MMC answer end-to-end: ok"
