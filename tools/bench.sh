#!/usr/bin/env bash
# Builds the benchmarks and runs them all; each figure is measured side by side
# with its reference in one run, the median of three repetitions, and printed
# in one line: "what: ours / reference = ratio (aim X)", with the machine's
# load average before and after the runs (figures of a loaded machine read
# differently). The level screen's benchmark runs twice: on the recording
# device (the engine's own work) and on OpenGL (the driver's share too). The
# whole output of every program goes to <build>/bench.log.
#   tools/bench.sh [build folder]      (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$root/build}"
"$root/tools/build.sh" "$dir"
log="$dir/bench.log"
: >"$log"
shopt -s nullglob
programs=("$dir"/bench/bench_*)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no benchmarks were built (is libbenchmark-dev installed?)" >&2
  exit 1
fi
load() { echo "load average $1: $(cut -d' ' -f1-3 /proc/loadavg)"; }
load before >>"$log"
run() {
  echo "== $(basename "$1") ${*:2}" >>"$log"
  "$@" --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true >>"$log" 2>&1
}
for program in "${programs[@]}"; do
  [ -x "$program" ] || continue
  run "$program"
  if [ "$(basename "$program")" = bench_level_screen ]; then run "$program" --device=gl; fi
done
load after >>"$log"
grep -F -e "(aim" -e "load average" "$log"
