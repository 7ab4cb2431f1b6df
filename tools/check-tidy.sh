#!/usr/bin/env bash
# Runs the release's clang-tidy with the root's .clang-tidy over the game's
# code (app, base, screen, menu, game, objects) and fails on any finding. It needs a build's
# compile_commands.json: bash tools/check-tidy.sh [build folder, default build].
# The browser's sources (*/web/) are built by Emscripten only, and left out.
# One file a process, as many at once as there are cores, or TIDY_JOBS (CI
# leaves a core to the fuzzer that runs beside it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cd "$root"
find app menu game objects screen base -name '*.cpp' -not -path '*/web/*' -print0 | sort -z |
  xargs -0 -P "${TIDY_JOBS:-$(nproc)}" -n 1 clang-tidy -p "$build" --quiet
echo "clang-tidy: no findings"
