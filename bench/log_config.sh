# Sourced by the end-to-end benchmarks. write_log_config PROGRAM LINE RUN_DIR
# LOG_NAME: the console's own default KORVELT.CFG in RUN_DIR (written by one
# start and Alt+X on a tmux server of its own, the line LINE as COM2), then
# with the log LOG_NAME on (LogMode 1 at offset 6, LogName at 188).
write_log_config() {
  local program=$1 line=$2 run=$3 log=$4 socket="logcfg-$$"
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 50 -c "$run" "KORVELT_COM2=$line $program"
  for _ in $(seq 100); do
    [[ "$(tmux -L "$socket" capture-pane -p 2>/dev/null)" == *COM2* ]] && break
    sleep 0.1
  done
  tmux -L "$socket" send-keys M-x
  for _ in $(seq 100); do [ -s "$run/KORVELT.CFG" ] && break; sleep 0.1; done
  tmux -L "$socket" kill-server 2>/dev/null || true
  python3 - "$run/KORVELT.CFG" "$log" <<'PY'
import sys
path, log = sys.argv[1], sys.argv[2].encode()
data = bytearray(open(path, "rb").read())
data[6] = 1
data[188] = len(log)
data[189:189 + len(log)] = log
open(path, "wb").write(bytes(data))
PY
}
