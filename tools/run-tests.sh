#!/usr/bin/env bash
# Builds everything and runs every test: the normal build, then the whole suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, then the extra
# steps. Each step's wall time is printed as it ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
jobs="$(nproc)"

step() {
  local name="$1"; shift
  local start=$SECONDS
  "$@"
  echo "step '$name' took $((SECONDS - start)) s"
}

step "normal build" "$root/tools/build.sh" "$root/build"
step "normal tests" ctest --test-dir "$root/build" --output-on-failure -j"$jobs" --timeout 600

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
step "sanitizer build" "$root/tools/build.sh" "$root/build-sanitize" -DNONOGRAM_SANITIZE=ON
step "sanitizer tests" ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs" --timeout 900

for extra in "$root"/tools/tests.d/*.sh; do
  [ -e "$extra" ] && step "extra $(basename "$extra")" bash "$extra"
done
echo "all tests passed in $SECONDS s"
