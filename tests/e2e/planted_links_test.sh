#!/usr/bin/env bash
# Links planted by another user (nobody) at the names the console writes
# (KORVELT.CFG, KORVELT.HIS, SESSION.LOG, KORVELT.TMP) send nothing anywhere:
# the files they name keep their bytes, a link to no file makes none, and
# Alt+F1 says "Error reading" instead of running what KORVELT.TMP leads to.
# Once in a shared sticky directory, where the links are planted by nobody
# itself, and once in a directory of root's without the sticky bit, where the
# kernel's link protection never applies, so the console's own rule is what
# refuses them. The operator's own links at the same names keep working.
# Runs as root only (it needs a second user); otherwise skipped (77).
# Usage: planted_links_test.sh CONSOLE SIMULATOR
set -euo pipefail
[ "$(id -u)" = 0 ] || { echo "planted links: needs root to plant links as nobody, skipped"; exit 77; }
source "$(dirname "$0")/sim_helpers.sh"
sim_start "$1" "$2"
victims="$SIM_DIR/victims"
mkdir "$victims"
printf 'Key|DISPLAY-ALARM;\r\n' >"$E2E_DIR/KORVELT.KEY"

# The settings an attacker would leave for the console to read: a log named
# SESSION.LOG, active.
make_default_cfg
cfg_set_byte 6 1
cfg_set_string 188 79 SESSION.LOG
mv "$E2E_DIR/KORVELT.CFG" "$victims/settings"
rm -f "$E2E_DIR/KORVELT.HIS"

plant_links() {  # how: nobody (ln run as nobody) or chown (ln by root, then given to nobody)
  local how=$1 name target
  for name in KORVELT.CFG:settings KORVELT.HIS:history.new SESSION.LOG:log KORVELT.TMP:keybatch; do
    target="$victims/${name#*:}"
    if [ "$how" = nobody ]; then
      setpriv --reuid=65534 --regid=65534 --clear-groups ln -s "$target" "$E2E_DIR/${name%%:*}"
    else
      ln -s "$target" "$E2E_DIR/${name%%:*}"
      chown -h 65534:65534 "$E2E_DIR/${name%%:*}"
    fi
  done
}

run_session() {
  console_start
  console_mmc 'display-alarm'
  e2e_wait_for '4 ALARMS ACTIVE'
}

for round in "sticky:1777:nobody" "root:0755:chown"; do
  dir_kind=${round%%:*}
  mode=${round#*:}; mode=${mode%%:*}
  chmod "$mode" "$E2E_DIR"
  printf 'VICTIM LOG\r\n' >"$victims/log"
  printf 'VICTIM TMP\r\n' >"$victims/keybatch"
  chmod 0644 "$victims/log" "$victims/keybatch" "$victims/settings"
  for f in settings log keybatch; do cp -p "$victims/$f" "$SIM_DIR/$f.before"; done
  plant_links "${round##*:}"

  run_session
  e2e_keys M-F1
  e2e_wait_for 'Error reading'
  e2e_wait_for 'KORVELT.TMP'
  e2e_keys Enter
  console_quit

  for f in settings log keybatch; do
    cmp -s "$victims/$f" "$SIM_DIR/$f.before" || fail "$dir_kind: the link wrote into $f"
  done
  [ -e "$victims/history.new" ] && fail "$dir_kind: a file was made at the end of a link"
  for name in KORVELT.CFG KORVELT.HIS SESSION.LOG; do
    [ -L "$E2E_DIR/$name" ] || fail "$dir_kind: $name is no longer the planted link"
  done
  grep -q 'DISPLAY-ALARM;' "$SIM_LOG" || fail "$dir_kind: the command did not reach the exchange"
  grep -q 'VICTIM TMP' "$SIM_LOG" && fail "$dir_kind: the file behind KORVELT.TMP was run as the key"
  rm -f "$E2E_DIR"/KORVELT.CFG "$E2E_DIR"/KORVELT.HIS "$E2E_DIR"/SESSION.LOG "$E2E_DIR"/KORVELT.TMP
done

# The operator's own links at the same names: written through.
chmod 0700 "$E2E_DIR"
cp "$victims/settings" "$victims/own-settings"
touch -d '2000-01-01' "$victims/own-settings"
printf 'OWN LOG\r\n' >"$victims/own-log"
: >"$victims/own-history"
ln -s "$victims/own-settings" "$E2E_DIR/KORVELT.CFG"
ln -s "$victims/own-log" "$E2E_DIR/SESSION.LOG"
ln -s "$victims/own-history" "$E2E_DIR/KORVELT.HIS"
run_session
console_quit
[ "$(stat -c %Y "$victims/own-settings")" -gt "$(date -d '2001-01-01' +%s)" ] ||
  fail "the settings were not written through the operator's own link"
grep -q '4 ALARMS ACTIVE' "$victims/own-log" || fail "the log was not written through the operator's own link"
grep -aq 'display-alarm;' "$victims/own-history" || fail "the history was not written through the operator's own link"
echo "planted links end-to-end: ok"
