#!/usr/bin/env bash
# The software centres' screenshots, taken from the real program under
# Xvfb: the main menu, and a demonstration some seconds in. They are
# committed; the AppStream metainfo names them.
#   bash tools/screenshot.sh [path-to-zelmorix]     (build/zelmorix by default)
# Writes packaging/screenshots/menu.png and packaging/screenshots/play.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ "${1:-}" != --inside ]]; then
  program=$(realpath "${1:-$root/build/zelmorix}")
  [[ -x "$program" ]] || { echo "no program at $program: build it first" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 800x600x24" bash "$0" --inside "$program"
fi
program=$2
out=$root/packaging/screenshots
mkdir -p "$out"
log=$(mktemp)

cd "$root"
unset WAYLAND_DISPLAY
SDL_VIDEODRIVER=x11 "$program" >"$log" 2>&1 &
pid=$!
trap 'kill -TERM $pid 2>/dev/null || true; rm -f "$log"' EXIT

# Waits up to $1 tenths of a second for the command that follows.
wait_for() {
  local tries=$1
  shift
  until "$@" >/dev/null 2>&1; do
    ((tries-- > 0)) || { echo "timed out waiting for: $*" >&2; exit 1; }
    sleep 0.1
  done
}

wait_for 100 grep -qx -- '....... Bon Jeu .......' "$log"
window=$(xdotool search --sync --name '!!!! Zelmorix !!!!!' | head -1)
# The menu's first pass drawn, with the pointer off the buttons.
xdotool mousemove --window "$window" 790 590
sleep 1
import -window root "$out/menu.png"

# The demonstration button, its top left corner at (250, 340).
width=$(identify -format %w images/Demo.bmp)
height=$(identify -format %h images/Demo.bmp)
xdotool mousemove --window "$window" $((250 + width / 2)) $((340 + height / 2))
sleep 0.3
xdotool click 1
wait_for 50 grep -qx 'Le jeu est lancé' "$log"
# A click launches the ball; then long enough for the computer to break
# some bricks.
sleep 0.5
xdotool click 1
sleep 12
import -window root "$out/play.png"
# Without the time stamps ImageMagick writes, so that only the picture counts.
mogrify -strip "$out/menu.png" "$out/play.png"
echo "written: $out/menu.png $out/play.png"
