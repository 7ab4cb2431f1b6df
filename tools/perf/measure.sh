#!/usr/bin/env bash
# tools/perf/measure.sh [LABEL=BINARY ...]
# Runs the real program (by default build/zelmorix; several, to compare, as
# label=path) under an Xvfb of its own (started with -displayfd, on the
# display number it picks) with openbox, in full screen on 800 x 600,
# 1920 x 1080 and 3840 x 2160 screens, beside a bare SDL 1.2 program that
# pushes the whole screen each pass, and prints one table: the seconds each
# row measured, passes a second, the pushes through the layer and the sends
# of window rectangles (the game's own way to show) a second, the frames the
# X server drew a second (its DAMAGE extension on the root window, matched
# to the pushes), the processor share of the program and of the X server,
# spread and 99th percentile of the pass interval on the main menu, in a
# demonstration with the ball in play (five lives; a waiting screen ends the
# window, the demonstration starts again and the rest is measured in play,
# each such break named below the table) and in a game whose paddle a fast
# mouse floods with motions, the time from a mouse motion to the first push
# that shows the paddle moved, start-up time and peak memory. Passes,
# pushes and sends are counted by a stamp shim put before the SDL library
# (LD_PRELOAD), so the program is the one shipped.
#   MEASURE_SIZES="800x600 1920x1080x16"  (a depth after the size; 24 bits
#   unless given)  MEASURE_REPEATS=3  MEASURE_PLAY_SECONDS=8
#   MEASURE_FLOOD_RATE=8000 (0: no flood)  MEASURE_FLOOD_SECONDS=5  to choose
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sdl_flags=$(pkg-config --cflags --libs sdl)
cc -O2 -shared -fPIC -Wall "$root/tools/perf/stamp_shim.c" -o "$work/stamp_shim.so" $sdl_flags -ldl
cc -O2 -Wall "$root/tools/perf/bare_push.c" -o "$work/bare_push" $sdl_flags
programs=()
if [ $# -eq 0 ]; then set -- "zelmorix=$root/build/zelmorix"; fi
for entry in "$@"; do programs+=("${entry%%=*}=$(realpath "${entry#*=}")"); done
programs+=("bare=$work/bare_push")
size=start
repeat=1
# Ctrl-C: the table of the sizes measured so far, and how far it got.
interrupted() {
  echo "interrupted by Ctrl-C at $size, round $repeat" >&2
  if [ -s "$work/results.jsonl" ]; then
    python3 "$root/tools/perf/measure.py" report "$work/results.jsonl"
  fi
  exit 130
}
trap interrupted INT
for repeat in $(seq "${MEASURE_REPEATS:-1}"); do
  for size in ${MEASURE_SIZES:-800x600 1920x1080 3840x2160}; do
    echo "measuring at $size (round $repeat)" >&2
    python3 "$root/tools/perf/measure.py" run "$size" \
      "$work/results.jsonl" "$root" "$work/stamp_shim.so" "${programs[@]}"
  done
done
python3 "$root/tools/perf/measure.py" report "$work/results.jsonl"
