#!/usr/bin/env bash
# Full screen on 1920 x 1080 and 3840 x 2160 screens under openbox, and at
# 1920 x 1080 on the 16-, 15- and 30-bit displays of remote desktops and
# deep-colour screens: the menu clicked, the demonstration and a game
# played, another window over the game and gone, a switch to a window and
# back. After each (in the window too, unscaled there), the screen is read
# back and compared pixel for pixel with the frame the game showed (held
# still meanwhile by tests/e2e/hold_shim.c), scaled as the game scales it
# into the display's pixels; and the game shows it all through the layer's
# window, never pushing a frame through the layer. Each size has an X server of its own,
# on the display number it picks (Xvfb -displayfd).
#   bash large_screens.sh <path-to-zelmorix> <source-dir> <path-to-zelmorix-scaled-frame>
# LARGE_SCREENS="1920x1080x16 ..." picks the screens.
set -uo pipefail

source "$(dirname "$(realpath "$0")")/lib.sh"

[[ $# -eq 3 ]] || fail "usage: $0 <path-to-zelmorix> <source-dir> <path-to-zelmorix-scaled-frame>"
program=$(realpath "$1") || fail "no program at $1"
source=$(realpath "$2") || fail "no source directory at $2"
scaled_frame=$(realpath "$3") || fail "no zelmorix-scaled-frame at $3"
# Beside the program, in its build folder, as every other script writes.
out="${E2E_OUT:-$(dirname "$program")/e2e-out}/e2e_large_screens"
rm -rf "$out" && mkdir -p "$out/hold"
cd "$source" || fail "cannot enter $source"
python=/usr/bin/python3
[[ -x $python ]] || python=python3
readback="$source/tests/e2e/readback.py"
# shellcheck disable=SC2046 # pkg-config's flags are words
cc -O2 -shared -fPIC -Wall tests/e2e/hold_shim.c -o "$out/hold_shim.so" \
  $(pkg-config --cflags --libs sdl) -ldl || fail "cannot build the hold shim"
title='!!!! Zelmorix !!!!!'

server_pid=
cover_pid=
cleanup() {
  stop
  [[ -n "$cover_pid" ]] && kill "$cover_pid" 2>/dev/null
  stop_openbox
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null
  cover_pid= server_pid=
}
trap cleanup EXIT

# An Xvfb of the size and depth and openbox on it; DISPLAY names it.
start_desktop() {
  : >"$out/display"
  Xvfb -displayfd 3 -screen 0 "${1}x$2" -nolisten tcp 3>"$out/display" 2>"$out/xvfb-${1}x$2.txt" &
  server_pid=$!
  wait_for 100 grep -q . "$out/display" || fail "Xvfb did not start at $1 x $2"
  export DISPLAY=":$(head -n 1 "$out/display")"
  start_openbox "$out/openbox-${1}x$2.txt"
}

# Clicks the middle of a button whose picture has its top-left corner at
# (x, y) on the 800 x 600 picture, as full screen shows it: scaled to the
# screen's height and centred. In a window, scale 1 and no margin.
click_scaled() {
  local picture=$1 x=$2 y=$3 scale=$4 margin=$5 width height at
  width=$(identify -format %w "images/$picture") || fail "cannot measure $picture"
  height=$(identify -format %h "images/$picture") || fail "cannot measure $picture"
  at=$(awk -v x="$x" -v y="$y" -v w="$width" -v h="$height" -v s="$scale" -v m="$margin" \
    'BEGIN { printf "%d %d", m + (x + w / 2) * s, (y + h / 2) * s }')
  # shellcheck disable=SC2086 # two coordinates
  xdotool mousemove --window "$window" $at || fail "mousemove to $picture"
  xdotool click 1 || fail "click on $picture"
}

# Holds the game still at the end of a turn, reads the screen back (in a
# window, only the game's window: $shown, $shown_width x $shown_height)
# and compares it with the frame held; succeeds when every pixel is the one
# the scaled frame gives and the frame shows $2 (menu, play, other, any).
# Leaves what it saw in $value.
read_back() {
  local name=$1 wanted=$2 hold=$out/hold kind pushes mismatched read_depth=$depth
  # On a 30-bit screen the game's window takes a 32-bit visual of a byte a
  # channel: read alone it gives those bytes, read on the screen the
  # screen's 10 bits.
  [[ $depth == 30 && $shown != root ]] && read_depth=24
  rm -f "$hold/frame.raw" "$hold/held"
  : >"$hold/ask"
  wait_for 50 test -e "$hold/held" || fail "$name: the program did not hold"
  import -window "$shown" -depth 8 "ppm:$out/$name.ppm" || fail "$name: screenshot"
  cp "$hold/frame.raw" "$out/$name.raw" || fail "$name: no frame"
  rm -f "$hold/held"
  pushes=$("$scaled_frame" "$out/$name.raw" "$shown_width" "$shown_height" \
    "$out/$name-expected.ppm" "$read_depth") || fail "$name: cannot scale the frame"
  mismatched=$("$python" "$readback" compare "$out/$name.raw" "$out/$name-expected.ppm" \
    "$out/$name.ppm" "$out/$name-diff.png" "${CHANNEL_BITS[$read_depth]}")
  kind=$("$python" "$readback" kind "$out/$name.raw" "$source")
  value="$mismatched pixels differ, the frame shows $kind, $pushes frames pushed through the layer"
  [[ $pushes == 0 ]] || fail "$name: $value"
  [[ $mismatched == 0 && ($wanted == any || $kind == "$wanted") ]]
}

# Reads back until the screen matches (the window may still be taking its
# size, a repaint be on its way) and, given the name of an earlier read, the
# frame differs from that one's (play has gone on); fails after 25 tries.
await_read_back() {
  local name=$1 wanted=$2 earlier=${3:-} tries=25
  while ((tries-- > 0)); do
    if read_back "$name" "$wanted"; then
      [[ -z $earlier ]] && return 0
      cmp -s "$out/$name.raw" "$out/$earlier.raw" || return 0
      value+=", the frame of $earlier still"
    fi
    sleep 0.2
  done
  fail "$name: $value"
}

# The bits of red, green and blue a screenshot holds at each depth (30 bits
# are read as 8 a channel).
declare -A CHANNEL_BITS=([24]="8,8,8" [16]="5,6,5" [15]="5,5,5" [30]="8,8,8")

play_at() {
  local size=$1 resolution=${1%x*}
  depth=${1##*x}
  width=${resolution%x*} height=${resolution#*x}
  shown=root shown_width=$width shown_height=$height
  local scale margin
  scale=$(awk -v h="$height" 'BEGIN { print h / 600 }')
  margin=$(awk -v w="$width" -v s="$scale" 'BEGIN { printf "%d", (w - int(800 * s)) / 2 }')
  start_desktop "$resolution" "$depth"
  ZELMORIX_HOLD="$out/hold" LD_PRELOAD="$out/hold_shim.so" SDL_VIDEODRIVER=x11 \
    env -u WAYLAND_DISPLAY "$program" >"$out/program-$size.txt" 2>&1 &
  pid=$!
  wait_for 100 xdotool search --name "^$title\$" || fail "$size: no window"
  window=$(xdotool search --name "^$title\$" | head -n 1)
  await_read_back "$size-menu" menu

  click_scaled Demo.bmp 250 340 "$scale" "$margin"
  await_read_back "$size-demo" play
  xdotool click 1 || fail "$size: launch"
  await_read_back "$size-demo-played" play "$size-demo"

  xmessage -geometry 420x260+$((width / 3))+$((height / 3)) "over the game" &
  cover_pid=$!
  wait_for 50 xdotool search --onlyvisible --name '^xmessage$' || fail "$size: no cover"
  kill "$cover_pid" && wait "$cover_pid" 2>/dev/null
  cover_pid=
  await_read_back "$size-uncovered" play

  xdotool key Escape || fail "Escape"
  await_read_back "$size-menu-again" menu
  click_scaled Options.bmp 250 410 "$scale" "$margin"
  await_read_back "$size-options" other
  click_scaled Fenetre.bmp 410 450 "$scale" "$margin"
  # In a window the picture is not scaled.
  wait_for 50 bash -c "xdotool getwindowgeometry '$window' | grep -q 'Geometry: 800x600'" ||
    fail "$size: no 800 x 600 window"
  # Placed and framed by openbox.
  wait_for 50 bash -c "xprop -id '$window' _NET_FRAME_EXTENTS | grep = | grep -qv '0, 0, 0, 0'" ||
    fail "$size: the window was not framed"
  shown=$window shown_width=800 shown_height=600
  await_read_back "$size-window" other
  shown=root shown_width=$width shown_height=$height
  click_scaled PleinEcran.bmp 210 450 1 0
  await_read_back "$size-full-screen-again" other
  click_scaled Retour.bmp 250 550 "$scale" "$margin"
  await_read_back "$size-menu-after-switch" menu
  click_scaled NouveauJeu.bmp 250 270 "$scale" "$margin"
  await_read_back "$size-game" play
  xdotool mousemove_relative -- -120 0 click 1 || fail "$size: paddle and launch"
  await_read_back "$size-game-played" play "$size-game"

  kill -TERM "$pid"
  await_end 100 || fail "$size: the program did not end on SIGTERM"
  # Nothing of the X server's errors reaches the player (the renderer probe
  # once printed one at 15 bits).
  if grep -q "X Error" "$out/program-$size.txt"; then
    fail "$size: $(grep -m 1 "X Error" "$out/program-$size.txt")"
  fi
  cleanup
  echo "$size: the screen matched the frames scaled, after play, a cover and a switch"
}

# Width, height and depth of each screen; LARGE_SCREENS picks others.
for screen in ${LARGE_SCREENS:-1920x1080x24 3840x2160x24 1920x1080x16 1920x1080x15 1920x1080x30}; do
  play_at "$screen"
done
echo "PASS"
