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

cleanup() {
  stop
  stop_openbox
  close_cover
}
close_cover() {
  [[ -n "${cover_pid:-}" ]] && kill "$cover_pid" 2>/dev/null
  cover_pid=
}
trap cleanup EXIT

start_openbox "$out/openbox.txt"
# After openbox, so that it does not hold the checker's pipes open.
start_looker

# Where the pause panel lies, and the cover: the region of the xmessage
# window below, most of it its white face.
PANEL=(100 200 400 200)
COVER=(180 160 420 260)

start_program() {
  "$program" >"$out/$1.txt" 2>&1 3>&- 4>&- &
  pid=$!
  wait_for 100 xdotool search --name "^$title\$" || fail "no window titled '$title'"
  window=$(xdotool search --name "^$title\$" | head -1)
}

# Checks for await_shot (more in lib.sh); each leaves what it saw in $value.
# Pixels that differ from the screenshot $1 outside the pause panel: none.
same_outside_panel() {
  local whole inside
  IFS=';' read -r whole inside < <(look differ "$1" + differ "$1" "${PANEL[@]}")
  value=$((whole - inside))
  ((value == 0))
}
# The pause panel's picture where the panel goes.
panel_shown() {
  like 12 images/Pause.jpg "${PANEL[@]}" "${PANEL[@]:0:2}"
}
# The game's window has the input focus, so that keys go to it.
focused() {
  [[ $(xdotool getwindowfocus) == "$window" ]]
}

# How far the pause panel on a screenshot is from its picture (0 to 1).
panel_distance() {
  convert "$out/$1.png" -crop 400x200+100+200 +repage "$out/$1-panel.png" || fail "crop $1"
  convert images/Pause.jpg -crop 400x200+0+0 +repage "$out/pause-picture.png" || fail "crop Pause.jpg"
  compare -metric RMSE "$out/$1-panel.png" "$out/pause-picture.png" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/'
}

# Another client's window over the middle of the game, given the focus, then
# closed again; the focus comes back to the game.
cover() {
  local name=$1 before=$2
  xmessage -geometry 420x260+180+160 "cover" 3>&- 4>&- &
  cover_pid=$!
  wait_for 50 xdotool search --name '^xmessage$' || fail "no xmessage window on $name"
  xdotool search --name '^xmessage$' windowactivate --sync >/dev/null 2>&1
  await_shot "$name-covered" differs "$before" 50000 "${COVER[@]}" ||
    fail "xmessage did not cover $name ($value pixels changed)"
  close_cover
  wait_for 50 bash -c "! xdotool search --name '^xmessage\$'" || fail "xmessage stayed on $name"
  wait_for 30 focused || fail "the focus did not come back to the game after the cover on $name"
}

# The game's window made an icon, then shown again.
minimise_and_restore() {
  local name=$1 before=$2
  xdotool windowminimize --sync "$window" || fail "cannot minimise on $name"
  await_shot "$name-icon" differs "$before" 0 ||
    fail "the window stayed on the screen when minimised on $name"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1
}

# Waits up to 3 seconds for the screen to show $2 again (with $3 = outside:
# outside the pause panel only); prints the pixels still stale.
restored() {
  local name=$1 expected=$2 where=${3:-whole}
  if [[ $where == outside ]]; then
    AWAIT_SECONDS=3 await_shot "$name-after" same_outside_panel "$expected"
  else
    AWAIT_SECONDS=3 await_shot "$name-after" matches "$expected" 1
  fi
  echo "$name: $value stale pixels"
  [[ $value == 0 ]] || fail "$value pixels of $name stay stale after the cover went"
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
}

# ---- Run 1: the menus, the demonstration, play, the focus pause ----
# The main menu and the demonstration also come back whole after a minimise.
start_program run1
await_shot menu settled menu_at_rest || fail "the menu is not shown at rest: $value"
for screen in menu options demo; do
  case $screen in
    options)
      click_button Options.bmp 250 410
      await_shot options settled differs menu 20000 ||
        fail "the options screen did not appear: $value"
      ;;
    # Its ball on the paddle, the demonstration stands still; it plays on
    # when it loses the focus, so no pause panel comes over it.
    demo)
      click_button Demo.bmp 250 340
      await_shot demo settled level_zero || fail "the demonstration does not show level 0: $value"
      ;;
  esac
  cover "$screen" "$screen"
  restored "$screen" "$screen"
  if [[ $screen == menu || $screen == demo ]]; then
    minimise_and_restore "$screen-icon" "$screen"
    restored "$screen-icon" "$screen"
  fi
  case $screen in
    options) click_button Retour.bmp 250 550 ;;
    demo) key Escape ;;
  esac
  [[ $screen == menu ]] || await_shot "$screen-left" menu_shown ||
    fail "the menu did not come back from $screen (distance $value)"
done

# In play, losing the focus pauses: the panel shows over the frame.
click_button NouveauJeu.bmp 250 270
await_shot play settled level_zero || fail "the game does not show level 0: $value"
cover play play
restored play play outside
distance=$(panel_distance play-after)
awk -v d="$distance" 'BEGIN { exit !(d < 0.1) }' || fail "no pause panel after the focus went ($distance)"
await_shot paused settled panel_shown || fail "the pause does not settle: $value"
cover paused paused
restored paused paused
# The focus back (cover waits for it) leaves the game paused. The game
# shows nothing when it takes the focus back, but the P below would pause
# again, not resume, had the focus ended the pause.
look shot still-paused >/dev/null
matches paused 1 || fail "the pause ended without P ($value pixels changed)"
key p
await_shot resumed matches play 1 || fail "P did not resume play as it was ($value pixels differ)"
key p
await_shot paused-again panel_shown || fail "the second P did not pause (distance $value)"
terminate_within_a_second pause run1

# ---- Run 2: the next-level and victory screens ----
# The middle of the screen, where a waiting screen's picture covers the
# play field and the side panel alike.
SCREEN_MIDDLE=(200 150 500 300 0 0)
start_program run2
await_shot run2-menu menu_shown || fail "the menu is not shown (distance $value)"
click_button NouveauJeu.bmp 250 270
await_shot run2-play level_zero || fail "the game does not show level 0: $value"
key n
await_shot next-level settled like 12 images/PassageNiveau.jpg "${SCREEN_MIDDLE[@]}" ||
  fail "no next-level screen: $value"
cover next-level next-level
restored next-level next-level
key space
for level in 1 2 3 4 5 6 7 8; do
  await_shot "level$level" unlike 12 images/PassageNiveau.jpg "${SCREEN_MIDDLE[@]}" ||
    fail "the next-level screen stayed before level $level (distance $value)"
  key n
  await_shot "next$level" like 12 images/PassageNiveau.jpg "${SCREEN_MIDDLE[@]}" ||
    fail "no next-level screen after level $level (distance $value)"
  key space
done
await_shot level9 unlike 12 images/PassageNiveau.jpg "${SCREEN_MIDDLE[@]}" ||
  fail "the next-level screen stayed before level 9 (distance $value)"
key n
await_shot victory settled like 12 images/Gagne.jpg "${SCREEN_MIDDLE[@]}" ||
  fail "no victory screen: $value"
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
