#!/usr/bin/env bash
# Runs the property-list reader under libFuzzer for a bounded time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/build/fuzz"
mkdir -p "$out/plist_corpus"
cp -n "$root"/tests/fuzz/plist_corpus/* "$out/plist_corpus/"
plist="$root/engine/resources/plist"
# The reader alone: the dictionaries on top of it need the rest of the engine.
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root" \
  "$root/tests/fuzz/plist_fuzz.cpp" "$plist/plist_binary.cpp" "$plist/plist_xml.cpp" "$plist/plist_date.cpp" \
  "$plist/base64_decoder.cpp" \
  $(pkg-config --cflags --libs pugixml) -o "$out/plist_fuzz"
"$out/plist_fuzz" -max_total_time="${PLIST_FUZZ_SECONDS:-60}" -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 "$out/plist_corpus" 2>&1 | tail -n 12
