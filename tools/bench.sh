#!/usr/bin/env bash
# Builds the benchmarks and runs them all; each figure is measured side by side
# with its reference in one run, the median of three repetitions, and printed
# in one line: "what: ours / reference = ratio (aim X)". The whole output of
# every program goes to <build>/bench.log.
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
for program in "${programs[@]}"; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")" >>"$log"
  "$program" --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true >>"$log" 2>&1
done
grep -F "(aim" "$log"
