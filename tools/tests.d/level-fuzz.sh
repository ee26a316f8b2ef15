#!/usr/bin/env bash
# Runs the level file check under libFuzzer for a bounded time, seeded with
# the built levels and the malformed samples.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/build/fuzz"
mkdir -p "$out/level_corpus"
cp -n "$root"/tests/fuzz/level_corpus/* "$out/level_corpus/"
for level in "$root"/build/content/pipeline/groups/data_share_levels_pack_*/*.xml; do
  [ -e "$level" ] && cp -n "$level" "$out/level_corpus/"
done
# The check alone: the sprites and the grid on top of it need the rest of the engine.
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root" \
  "$root/tests/fuzz/level_fuzz.cpp" "$root/game/puzzle/level_check.cpp" "$root/engine/math/value_text.cpp" \
  "$root/engine/text/split.cpp" \
  $(pkg-config --cflags --libs pugixml) -o "$out/level_fuzz"
"$out/level_fuzz" -max_total_time="${LEVEL_FUZZ_SECONDS:-60}" -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 "$out/level_corpus" 2>&1 | tail -n 12
