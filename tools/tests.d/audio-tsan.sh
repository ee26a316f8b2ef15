#!/usr/bin/env bash
# Runs the sound thread against main-thread plays, stops and gains under
# ThreadSanitizer: the sound tests only, in a build tree of their own.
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
cmake --build "$dir" --target test_audio -j"$(nproc)"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
# Each run is its own process: the library reads its configuration once.
for filter in 'SoundThreadTest.*' 'WaveWriter.*'; do
  "$dir/tests/audio/test_audio" --gtest_filter="$filter" --gtest_brief=1
done
echo "sound thread clean under ThreadSanitizer"
