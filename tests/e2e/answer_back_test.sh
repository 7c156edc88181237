#!/usr/bin/env bash
# The answer-back: ENQ; makes the exchange send ESC ENQ, the console answers
# with STX, its nine identification characters, CR and EOT, and the exchange
# confirms with "ANSWERBACK OK" and the identification, shown whole in the
# scroll-back (the enquiry takes nothing of the text after it).
set -euo pipefail
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"

console_start
console_mmc 'enq'
e2e_wait_for 'ANSWERBACK (OK|BAD)'
screen=$(e2e_screen)
grep -Eq '^║ANSWERBACK OK KORVELT  +║' <<<"$screen" || fail "no whole \"ANSWERBACK OK\" line"
grep -Eq '^║ENQ; *║$' <<<"$screen" || fail "the echo of ENQ; is not a line of its own"
sim_expect_sent $'ENQ;\n\x02KORVELT  \r\x04'

console_quit
echo "answer-back end-to-end: ok"
