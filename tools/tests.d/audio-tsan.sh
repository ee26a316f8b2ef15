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
cmake --build "$dir" --target test_audio -j"${BUILD_JOBS:-$(nproc)}"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
# Each run is its own process: the library reads its configuration once.
# The loopback tests need no system backend (whose libraries would be seen
# racing by the sanitizer); the wave writer is named by its own file.
ALSOFT_DRIVERS=null "$dir/tests/audio/test_audio" --gtest_filter='SoundThreadTest.*' --gtest_brief=1
"$dir/tests/audio/test_audio" --gtest_filter='WaveWriter.*' --gtest_brief=1
echo "sound thread clean under ThreadSanitizer"
