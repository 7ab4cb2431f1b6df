#!/usr/bin/env bash
# tools/perf/measure.sh [ZELMORIX_BINARY]
# Runs the real program under Xvfb from the source tree and prints its
# processor time on the main menu and during a demonstration with the ball
# in play (10 s each, as a share of one core), its time from start to the
# start-up banner and its peak resident memory, against their targets.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
binary=$(realpath "${1:-$root/build/zelmorix}")
exec xvfb-run -a -s "-screen 0 800x600x24" python3 "$root/tools/perf/measure.py" "$binary" "$root"
