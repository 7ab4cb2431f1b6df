#!/usr/bin/env bash
# The real program on a desktop: Xvfb with the openbox window manager and
# another X client's window over the game. On every screen the window comes
# back whole once the other window is gone (the menu and the demonstration
# after a minimise too); losing the focus pauses play but not the
# demonstration; SIGTERM ends the pause and a waiting screen at once; with
# no display at all the program says so and ends.
#   bash test_desktop.sh <path-to-zelmorix> <source-dir>
set -uo pipefail

source "$(dirname "$(realpath "$0")")/lib.sh"

if [[ "${1:-}" != --inside ]]; then
  [[ $# -eq 2 ]] || fail "usage: $0 <path-to-zelmorix> <source-dir>"
  enter_xvfb e2e_desktop "$1" "$2" "$(realpath "$0")" \
    NouveauJeu.bmp Demo.bmp Options.bmp Retour.bmp Pause.jpg
fi

# ---- Inside Xvfb, in the repository root ----
program=$2
out=$3
title='!!!! Zelmorix !!!!!'

openbox_pid=
cleanup() {
  stop
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null
  close_cover
}
close_cover() {
  [[ -n "${cover_pid:-}" ]] && kill "$cover_pid" 2>/dev/null
  cover_pid=
}
trap cleanup EXIT

openbox >"$out/openbox.txt" 2>&1 &
openbox_pid=$!
wait_for 100 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
  fail "openbox did not start"

# The number of pixels that differ between two screenshots.
differing() {
  compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 | cut -d' ' -f1
}

# A screenshot as $out/<name>.png once two in a row agree.
steady_shot() {
  local tries=30
  shot "$1"
  while ((tries-- > 0)); do
    sleep 0.2
    shot "$1-again"
    [[ $(differing "$1" "$1-again") == 0 ]] && return 0
    mv "$out/$1-again.png" "$out/$1.png"
  done
  fail "the screen does not settle for $1"
}

start_program() {
  "$program" >"$out/$1.txt" 2>&1 &
  pid=$!
  wait_for 100 xdotool search --name "^$title\$" || fail "no window titled '$title'"
  window=$(xdotool search --name "^$title\$" | head -1)
}

# The pause panel blacked out of a screenshot, as $out/<name>-outside.png.
outside_panel() {
  convert "$out/$1.png" -fill black -draw "rectangle 100,200 499,399" "$out/$1-outside.png" ||
    fail "cannot mask $1"
}

# How far the pause panel on a screenshot is from its picture (0 to 1).
panel_distance() {
  convert "$out/$1.png" -crop 400x200+100+200 +repage "$out/$1-panel.png" || fail "crop $1"
  convert images/Pause.jpg -crop 400x200+0+0 +repage "$out/pause-picture.png" || fail "crop Pause.jpg"
  compare -metric RMSE "$out/$1-panel.png" "$out/pause-picture.png" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/'
}

# Another client's window over the middle of the game, given the focus, then
# closed again.
cover() {
  local name=$1 before=$2
  xmessage -geometry 420x260+180+160 "cover" &
  cover_pid=$!
  wait_for 50 xdotool search --name '^xmessage$' || fail "no xmessage window on $name"
  xdotool search --name '^xmessage$' windowactivate --sync >/dev/null 2>&1
  wait_for 30 bash -c "import -window root '$out/$name-covered.png' &&
    [[ \$(compare -metric AE '$out/$name-covered.png' '$out/$before.png' null: 2>&1) != 0 ]]" ||
    fail "xmessage did not cover $name"
  close_cover
  wait_for 50 bash -c "! xdotool search --name '^xmessage\$'" || fail "xmessage stayed on $name"
}

# The game's window made an icon, then shown again.
minimise_and_restore() {
  local name=$1 before=$2
  xdotool windowminimize --sync "$window" || fail "cannot minimise on $name"
  wait_for 30 bash -c "import -window root '$out/$name-icon.png' &&
    [[ \$(compare -metric AE '$out/$name-icon.png' '$out/$before.png' null: 2>&1) != 0 ]]" ||
    fail "the window stayed on the screen when minimised on $name"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
}

# Waits up to 3 seconds for the screen to show $2 again ($3: outside the
# pause panel only); prints the pixels still stale.
restored() {
  local name=$1 expected=$2 where=${3:-whole} tries=30 stale
  while ((tries-- > 0)); do
    shot "$name-after"
    if [[ $where == outside ]]; then
      outside_panel "$name-after"
      stale=$(differing "$name-after-outside" "$expected")
    else
      stale=$(differing "$name-after" "$expected")
    fi
    [[ $stale == 0 ]] && break
    sleep 0.1
  done
  echo "$name: $stale stale pixels"
  [[ $stale == 0 ]] || fail "$stale pixels of $name stay stale after the cover went"
}

# SIGTERM ends the program within a second, with exit code 0 and the
# closing banner.
terminate_within_a_second() {
  local name=$1 log=$2 started ended code
  started=$(date +%s%N)
  kill -TERM "$pid"
  await_end 10 || fail "still running a second after SIGTERM on $name"
  ended=$(date +%s%N)
  echo "$name: ended $(((ended - started) / 1000000)) ms after SIGTERM"
  [[ $code -eq 0 ]] || fail "exit code $code after SIGTERM on $name"
  [[ $(tail -n 2 "$out/$log.txt") == $'\n....... Fin du Jeu .......' ]] ||
    fail "no closing banner after SIGTERM on $name"
}

key() {
  xdotool key "$1" || fail "key $1"
  sleep 0.4
}

# ---- Run 1: the menus, the demonstration, play, the focus pause ----
# The main menu and the demonstration also come back whole after a minimise.
start_program run1
for screen in menu options demo; do
  case $screen in
    options) click_button Options.bmp 250 410 0.5 ;;
    # Its ball on the paddle, the demonstration stands still; it plays on
    # when it loses the focus, so no pause panel comes over it.
    demo) click_button Demo.bmp 250 340 0.5 ;;
  esac
  steady_shot "$screen"
  cover "$screen" "$screen"
  restored "$screen" "$screen"
  if [[ $screen == menu || $screen == demo ]]; then
    minimise_and_restore "$screen-icon" "$screen"
    restored "$screen-icon" "$screen"
  fi
  case $screen in
    options) click_button Retour.bmp 250 550 0.5 ;;
    demo) key Escape ;;
  esac
done

# In play, losing the focus pauses: the panel shows over the frame.
click_button NouveauJeu.bmp 250 270 0.5
steady_shot play
outside_panel play
cover play play
restored play play-outside outside
distance=$(panel_distance play-after)
awk -v d="$distance" 'BEGIN { exit !(d < 0.1) }' || fail "no pause panel after the focus went ($distance)"
steady_shot paused
cover paused paused
restored paused paused
# The focus back leaves the game paused; P resumes.
steady_shot still-paused
[[ $(differing still-paused paused) == 0 ]] || fail "the pause ended without P"
key p
steady_shot resumed
[[ $(differing resumed play) == 0 ]] || fail "P did not resume play as it was"
key p
steady_shot paused-again
terminate_within_a_second pause run1

# ---- Run 2: the next-level and victory screens ----
start_program run2
click_button NouveauJeu.bmp 250 270 0.5
key n
steady_shot next-level
cover next-level next-level
restored next-level next-level
key space
for level in 1 2 3 4 5 6 7 8; do
  key n
  key space
done
key n
steady_shot victory
cover victory victory
restored victory victory
terminate_within_a_second victory run2

# ---- No display at all: a message, not a game no one sees ----
started=$(date +%s%N)
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 5 "$program" >"$out/nodisplay.txt" 2>&1
code=$?
took=$((($(date +%s%N) - started) / 1000000))
echo "no display: ended in $took ms with code $code"
[[ $code -eq 0 ]] || fail "exit code $code with no display"
((took < 1000)) || fail "with no display the program ran $took ms"
grep -q "^Impossible d'ouvrir l'écran : ..*" "$out/nodisplay.txt" || fail "no message with no display"
echo "PASS"
