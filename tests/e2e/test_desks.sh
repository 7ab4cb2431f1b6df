#!/usr/bin/env bash
# The pointer and the screen saver on a 1920 x 1080 desktop under openbox:
# after each menu action the pointer rests on the picture's (400, 200), as
# full screen shows it; play holds the pointer and every screen with the
# cursor lets it go, in full screen and in the window full screen gives way
# to, where the pointer stays over the point of the picture it was over,
# and back in full screen;
# the screen saver comes on the menu and in the pause, never in play.
#   bash test_desks.sh <path-to-zelmorix> <source-dir>
set -uo pipefail

source "$(dirname "$(realpath "$0")")/lib.sh"

if [[ "${1:-}" != --inside ]]; then
  [[ $# -eq 2 ]] || fail "usage: $0 <path-to-zelmorix> <source-dir>"
  E2E_SCREEN=1920x1080x24 enter_xvfb e2e_desks "$1" "$2" "$(realpath "$0")" \
    NouveauJeu.bmp Options.bmp Retour.bmp Fenetre.bmp PleinEcran.bmp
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

cc -O2 -Wall "$(dirname "$(realpath "$0")")/x_probe.c" -o "$out/x_probe" -lX11 -lXss ||
  fail "cannot build the X probe"
probe() { "$out/x_probe" "$@"; }

start_openbox "$out/openbox.txt"
"$program" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!
wait_for 100 xdotool search --name "^$title\$" || fail "no window titled '$title'"
window=$(xdotool search --name "^$title\$" | head -1)

# Full screen shows the 800 x 600 picture 1.8 times, from x 240.
SCALE=1.8
LEFT=240
# The screen pixel that shows the picture's point (x, y) in full screen.
on_screen() {
  awk -v x="$1" -v y="$2" -v s="$SCALE" -v m="$LEFT" 'BEGIN { printf "%d %d", m + x * s, y * s }'
}
# The middle of the button whose picture has its top-left corner at (x, y).
middle() {
  local width height
  width=$(identify -format %w "images/$1") || fail "cannot measure $1"
  height=$(identify -format %h "images/$1") || fail "cannot measure $1"
  echo $(($2 + width / 2)) $(($3 + height / 2))
}
# Clicks a button's middle in full screen.
click_full() {
  # shellcheck disable=SC2046 # two coordinates
  xdotool mousemove $(on_screen $(middle "$@")) click 1 || fail "click on $1"
}
pointer_at() {
  value=$(xdotool getmouselocation | cut -d' ' -f1,2)
  [[ $value == "x:$1 y:$2" ]]
}
full_screen() {
  value=$(xdotool getwindowgeometry "$window" | grep Geometry)
  [[ $value == *1920x1080* ]]
}
# The pointer is free when another program can grab it.
pointer_is() {
  value=$(probe grab)
  [[ $value == "$1" ]]
}
saver_is() {
  value=$(probe saving)
  [[ $value == "$1" ]]
}

wait_for 100 grep -q "Bon Jeu" "$out/stdout.txt" || fail "no start banner"
wait_for 100 full_screen || fail "not in full screen: $value"

# ---- The menu's resting point is the picture's (400, 200) ----
click_full Options.bmp 250 410
sleep 0.5
click_full Retour.bmp 250 550
wait_for 100 pointer_at 960 360 || fail "after the options the pointer is at $value, not 960 360"

# ---- The screen saver works on the menu ----
probe saver 1 || fail "cannot set the screen saver"
wait_for 100 saver_is on || fail "the screen saver did not come on the menu"
xdotool mousemove 960 361 || fail "mousemove"
wait_for 50 saver_is off || fail "the screen saver stayed on after a motion"

# ---- Play holds the pointer and keeps the saver off; the pause frees both ----
click_full NouveauJeu.bmp 250 270
wait_for 100 grep -q "^Le jeu est lancé$" "$out/stdout.txt" || fail "no 'Le jeu est lancé'"
wait_for 50 pointer_is grabbed || fail "play does not hold the pointer"
# Three times the saver's timeout without input: it stays off.
for _ in {1..30}; do
  saver_is off || fail "the screen saver came on in play"
  sleep 0.1
done
xdotool key p || fail "key p"
wait_for 50 pointer_is free || fail "the pause holds the pointer"
wait_for 100 saver_is on || fail "the screen saver did not come in the pause"
xdotool key p || fail "key p"
wait_for 50 pointer_is grabbed || fail "play after the pause does not hold the pointer"
xdotool key Escape || fail "key Escape"
wait_for 100 pointer_at 960 360 || fail "after a game the pointer is at $value, not 960 360"
wait_for 50 pointer_is free || fail "the menu after a full-screen game holds the pointer"

# ---- To a window: the pointer over the same point, free to leave ----
probe saver 0 || fail "cannot turn the screen saver off"
click_full Options.bmp 250 410
sleep 0.5
read -r fx fy < <(middle Fenetre.bmp 410 450)
click_full Fenetre.bmp 410 450
wait_for 100 bash -c "! xdotool getwindowgeometry $window | grep -q 1920x1080" ||
  fail "the window did not leave full screen"
wait_for 50 pointer_is free || fail "the window after full screen holds the pointer"
# The window's inside, where the picture is drawn unscaled.
read -r wx wy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF }
  /Absolute upper-left Y/ { y = $NF } END { print x, y }')
wait_for 50 pointer_at $((wx + fx)) $((wy + fy)) ||
  fail "after the switch the pointer is at $value, not over the window's $fx $fy at $wx $wy"
xdotool mousemove 100 100 || fail "mousemove"
wait_for 50 pointer_at 100 100 || fail "the pointer cannot leave the window: $value"

# ---- Back to full screen: over the same point again ----
read -r px py < <(middle PleinEcran.bmp 210 450)
xdotool mousemove $((wx + px)) $((wy + py)) click 1 || fail "click on PleinEcran.bmp"
wait_for 100 full_screen || fail "the window did not go back to full screen: $value"
# shellcheck disable=SC2046 # two coordinates
wait_for 50 pointer_at $(on_screen "$px" "$py") ||
  fail "back in full screen the pointer is at $value, not at $(on_screen "$px" "$py")"
wait_for 50 pointer_is free || fail "the options in full screen hold the pointer"

kill -TERM "$pid"
await_end 100 || fail "SIGTERM did not end the program"
pointer_is free || fail "the pointer is held after the end"
echo "PASS"
