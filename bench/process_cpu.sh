# Sourced by the benchmarks. process_cpu_ns PID: the CPU time of the process
# in nanoseconds (schedstat), summed over all its threads (the console has a
# receiver thread besides the main one).
process_cpu_ns() {
  local total=0 task
  for task in /proc/"$1"/task/*; do total=$((total + $(cut -d' ' -f1 "$task/schedstat"))); done
  echo "$total"
}
