#!/usr/bin/env bash
# The real program on a bare X server larger than its picture (xinit or
# startx straight into the game, a kiosk): with no window manager to make
# its window cover the screen it stays in its window, the whole picture
# shown unscaled and clicked where it is drawn, and full screen is refused.
# A window manager started later is seen: full screen then covers the
# screen, and the clicks land on the scaled buttons.
#   bash test_bare_x.sh <path-to-zelmorix> <source-dir>
set -uo pipefail

source "$(dirname "$(realpath "$0")")/lib.sh"

if [[ "${1:-}" != --inside ]]; then
  [[ $# -eq 2 ]] || fail "usage: $0 <path-to-zelmorix> <source-dir>"
  E2E_SCREEN=1280x1024x24 enter_xvfb e2e_bare_x "$1" "$2" "$(realpath "$0")" \
    FondMenu.jpg Options.bmp PleinEcran.bmp Retour.bmp Quitter.bmp
fi

# ---- Inside Xvfb, in the repository root ----
program=$2
out=$3
title='!!!! Zelmorix !!!!!'

cleanup() {
  stop
  stop_openbox
}
trap cleanup EXIT
start_looker

"$program" >"$out/stdout.txt" 2>&1 3>&- 4>&- &
pid=$!
wait_for 100 xdotool search --name "^$title\$" || fail "no window titled '$title'"
window=$(xdotool search --name "^$title\$" | head -1)

# The window's place and size: X, Y, WIDTH and HEIGHT.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
}
# Checks for await_shot. The menu's background unscaled in the window, its
# top-left and its bottom-right corner.
whole_menu_in_window() {
  geometry
  like 8 images/FondMenu.jpg "$X" $((Y + 200)) 240 400 "$X" "$Y" &&
    like 8 images/FondMenu.jpg $((X + 560)) $((Y + 400)) 240 200 "$X" "$Y"
}
covers_screen() {
  geometry
  value="${WIDTH}x$HEIGHT at $X,$Y"
  ((WIDTH == 1280 && HEIGHT == 1024))
}

# ---- No window manager: the picture whole in an 800 x 600 window ----
look shot started >/dev/null  # the one before the first, for settled
await_shot bare-menu settled whole_menu_in_window ||
  fail "the whole menu is not shown unscaled in the window: $value"
geometry
[[ "${WIDTH}x$HEIGHT" == 800x600 ]] || fail "the window is ${WIDTH}x$HEIGHT"
click_button Options.bmp 250 410
await_shot bare-options settled differs bare-menu 20000 ||
  fail "the click on Options did not open the options screen: $value"
# Full screen would show only a part: the window stays as it is, marked
# as chosen. The click on one life after it shows when both are taken.
windowed_marked() {
  geometry
  like 12 images/FenetreSur.bmp $((X + 410)) $((Y + 450)) 180 60 $((X + 410)) $((Y + 450)) &&
    like 12 images/PleinEcran.bmp $((X + 210)) $((Y + 450)) 180 60 $((X + 210)) $((Y + 450))
}
# The options screen's background unscaled left and right of its buttons.
options_in_window() {
  geometry
  like 8 images/FondMenu.jpg "$X" "$Y" 90 600 "$X" "$Y" &&
    like 8 images/FondMenu.jpg $((X + 700)) "$Y" 100 600 "$X" "$Y"
}
windowed_marked || fail "the options screen does not mark the window: $value"
click_button PleinEcran.bmp 210 450
click_button Vie1.bmp 200 150
await_shot bare-one-life settled differs bare-options 500 ||
  fail "the click on one life did not show: $value"
geometry
[[ "${WIDTH}x$HEIGHT" == 800x600 ]] || fail "the window went ${WIDTH}x$HEIGHT"
options_in_window || fail "the options screen is not shown unscaled in the window: $value"
windowed_marked || fail "the full-screen choice took the mark from the window: $value"

# ---- A window manager comes: full screen now covers the screen ----
start_openbox "$out/openbox.txt"
click_button PleinEcran.bmp 210 450
wait_for 50 covers_screen || fail "full screen did not cover the screen: $value"
# The 800 x 600 picture scaled by 1.6 to the screen's width, 32 rows from
# its top: Back, then Quit, clicked where they are drawn.
click_scaled() {
  local picture=$1 x=$2 y=$3 width height
  width=$(identify -format %w "images/$picture") || fail "cannot measure $picture"
  height=$(identify -format %h "images/$picture") || fail "cannot measure $picture"
  xdotool mousemove --window "$window" $(((x + width / 2) * 8 / 5)) \
    $(((y + height / 2) * 8 / 5 + 32)) click 1 || fail "click on $picture"
}
look shot full-options >/dev/null
click_scaled Retour.bmp 250 550
await_shot full-menu differs full-options 20000 || fail "Back did not bring the menu: $value"
click_scaled Quitter.bmp 250 480
await_end 30 || fail "the click on Quit did not end the program"
[[ $code -eq 0 ]] || fail "exit code $code"
echo "PASS"
