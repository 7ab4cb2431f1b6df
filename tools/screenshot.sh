#!/usr/bin/env bash
# The software centres' screenshots, taken from the real program under
# Xvfb: the main menu, and a demonstration some seconds in. They are
# committed; the AppStream metainfo names them.
#   bash tools/screenshot.sh [path-to-zelmorix]     (build/zelmorix by default)
# Writes packaging/screenshots/menu.png and packaging/screenshots/play.png.
# The play one is taken in a rally with several capsules falling, which the
# demonstration reaches after some seconds; it may take a minute.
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
window=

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

# Clicks the middle of the button whose picture is $1, its top left corner
# at ($2, $3).
click_button() {
  local width height
  width=$(identify -format %w "images/$1")
  height=$(identify -format %h "images/$1")
  xdotool mousemove --window "$window" $(($2 + width / 2)) $(($3 + height / 2))
  sleep 0.3
  xdotool click 1
  sleep 0.3
}
start_demo() {
  click_button Demo.bmp 250 340
  wait_for 50 grep -qx 'Le jeu est lancé' "$log"
  sleep 0.5
  xdotool click 1 # launches the ball
}
# Five lives and the slow speed, so that the computer plays longer before
# the defeat screen, and falling capsules overlap more.
click_button Options.bmp 250 410
click_button Vie5.bmp 500 150
click_button Lent.bmp 180 300
click_button Retour.bmp 250 550
start_demo

# The play screenshot waits for a moment of a rally: several capsules
# falling and a ball in flight, not resting on the paddle after a lost
# life. Moving things are found by comparing two screenshots taken one
# after the other (tools/moving_things.py).
moving=$(mktemp -d)
trap 'kill -TERM $pid 2>/dev/null || true; rm -rf "$log" "$moving"' EXIT
rally() {
  import -window root "$moving/a.png"
  import -window root "$moving/b.png"
  /usr/bin/python3 "$root/tools/moving_things.py" "$moving/a.png" "$moving/b.png"
}
# A ball resting after a lost life waits for a click; when nothing moves
# and clicks bring nothing back (the defeat screen), Escape goes back to the menu and the
# demonstration starts again. The best moment seen is kept; three capsules
# end the search, two do after the last try.
best=0
still=0
for _ in $(seq 900); do
  read -r capsules balls moving_now < <(rally)
  if ((moving_now == 0)); then
    if ((++still < 5)); then
      xdotool click 1
    else
      xdotool key Escape
      sleep 0.5
      start_demo
      still=0
    fi
    continue
  fi
  still=0
  if ((balls > 0 && capsules > best)); then
    best=$capsules
    cp "$moving/b.png" "$out/play.png"
    echo "$best capsules falling"
    ((best < 3)) || break
  fi
done
((best >= 2)) || { echo "no moment with several capsules falling in a rally" >&2; exit 1; }
# Without the time stamps ImageMagick writes, so that only the picture counts.
mogrify -strip "$out/menu.png" "$out/play.png"
echo "written: $out/menu.png $out/play.png"
