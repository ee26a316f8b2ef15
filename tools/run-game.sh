#!/usr/bin/env bash
# Builds everything and starts the game from its build folder, beside its
# data tree "Resources".
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build"
cd "$root/build/game" && exec ./nonogram
