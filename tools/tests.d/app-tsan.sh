#!/usr/bin/env bash
# Starts the game in process on its built data tree under ThreadSanitizer:
# to the title, and with a close request at points of the loading, while
# the loader thread runs. The game's tests only, in a build tree of their own.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
dir="$root/build-tsan"
gen=()
command -v ninja >/dev/null && gen=(-G Ninja)
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="-fsanitize=thread" -DCMAKE_CXX_FLAGS="-fsanitize=thread" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
fi
cmake --build "$dir" --target test_game_app content -j"${BUILD_JOBS:-$(nproc)}"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
# Each case is its own process, as under ctest: the game's globals are made once.
"$dir/tests/test_game_app" --gtest_list_tests --gtest_filter='GameMainTest.*:Points/LoadingCloseTest.*' |
  awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' |
  while read -r name; do
    "$dir/tests/test_game_app" --gtest_filter="$name" --gtest_brief=1
  done
echo "game start-up clean under ThreadSanitizer"
