#!/usr/bin/env bash
# Builds everything and starts the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build"
if [ -x "$root/build/game/nonogram" ]; then
  cd "$root/build/game" && exec ./nonogram
fi
echo "The engine and its tools are built; the game executable does not exist yet."
