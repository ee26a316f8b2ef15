#!/usr/bin/env bash
# Runs the player list's loading and saving of "players.save" under
# libFuzzer for a bounded time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/build/fuzz"
mkdir -p "$out/save_corpus"
cp -n "$root"/tests/fuzz/save_corpus/* "$out/save_corpus/"
# The profiles and their file with what they stand on in the engine; the
# window system's services are left out (the harness stands in for them).
app="$root/game/app"
engine="$root/engine"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I"$root" \
  "$root/tests/fuzz/save_fuzz.cpp" \
  "$app/player.cpp" "$app/game_player.cpp" "$app/hearts.cpp" "$app/statistics.cpp" "$app/pack_progress.cpp" \
  "$app/level_progress.cpp" "$app/save_counts.cpp" "$app/save_file.cpp" "$app/save_notices.cpp" \
  "$app/save_version.cpp" \
  "$engine/resources/binary_stream.cpp" "$engine/resources/file_system.cpp" "$engine/resources/zip_archive.cpp" \
  "$engine/resources/zip_cipher.cpp" "$engine/SERVICE/last_error.cpp" "$engine/SERVICE/callback.cpp" \
  "$engine/platform/posix/files.cpp" "$engine/platform/posix/positional_file.cpp" "$engine/platform/posix/data_folder.cpp" "$engine/platform/posix/clock.cpp" \
  "$engine/platform/timer.cpp" "$engine/objects/string_table.cpp" "$engine/resources/lookup_log.cpp" \
  "$engine/text/utf8.cpp" \
  "$engine/text/wide_format.cpp" "$engine/text/split.cpp" \
  $(pkg-config --cflags --libs pugixml minizip zlib) -o "$out/save_fuzz"
# Saves sync to the disk; a memory-backed folder keeps the runs fast.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
"$out/save_fuzz" -max_total_time="${SAVE_FUZZ_SECONDS:-60}" -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 "$out/save_corpus" 2>&1 | tail -n 12
