#!/usr/bin/env bash
# The real program in hostile surroundings, under Xvfb with openbox: started
# with standard descriptors closed, its output a pipe whose reader is gone
# or a full pipe no one reads; a burst of pointer motions then a close
# request on every screen; the first click on the window while another one
# has the focus.
#   bash test_surroundings.sh <path-to-zelmorix> <source-dir>
# SURROUNDINGS="closed dead full burst click" (the default) picks the parts.
set -uo pipefail

source "$(dirname "$(realpath "$0")")/lib.sh"

if [[ "${1:-}" != --inside ]]; then
  [[ $# -eq 2 ]] || fail "usage: $0 <path-to-zelmorix> <source-dir>"
  enter_xvfb e2e_surroundings "$1" "$2" "$(realpath "$0")" \
    FondMenu.jpg NouveauJeu.bmp Demo.bmp Options.bmp Quitter.bmp Pause.jpg PassageNiveau.jpg
fi

# ---- Inside Xvfb, in the repository root ----
program=$2
out=$3
title='!!!! Zelmorix !!!!!'
python=/usr/bin/python3
[[ -x $python ]] || python=python3
here=$(dirname "$(realpath "$0")")

sleeper_pid=
other_pid=
cleanup() {
  stop
  stop_openbox
  for helper in "$sleeper_pid" "$other_pid"; do
    [[ -n "$helper" ]] && kill "$helper" 2>/dev/null
  done
}
trap cleanup EXIT

start_openbox "$out/openbox.txt"
start_looker

# Starts the program as the case $1 says, its output in $out/$1.txt unless
# the case is about the output.
launch() {
  local name=$1 log="$out/$1.txt"
  case $name in
    closed-out) "$program" >&- 2>"$log" 3>&- 4>&- & ;;
    closed-out-err) "$program" >&- 2>&- 3>&- 4>&- & ;;
    closed-all) "$program" <&- >&- 2>&- 3>&- 4>&- & ;;
    # The reader ends at once: the pipe has no reader by the first click.
    dead-reader) "$program" 2>"$log" 3>&- 4>&- > >(exec true) & ;;
    # 64 KiB fill the pipe before the program starts; its reader never reads.
    full-pipe)
      mkfifo "$out/full.fifo" || fail "mkfifo"
      sleep 1000 <"$out/full.fifo" 3>&- 4>&- &
      sleeper_pid=$!
      (head -c 65536 /dev/zero && exec "$program") >"$out/full.fifo" 2>"$log" 3>&- 4>&- &
      ;;
    *) "$program" >"$log" 2>&1 3>&- 4>&- & ;;
  esac
  pid=$!
  wait_for 100 xdotool search --name "^$title\$" || fail "$name: no window titled '$title'"
  window=$(xdotool search --name "^$title\$" | head -1)
  await_shot "$name-menu" menu_shown || fail "$name: the menu is not shown (distance $value)"
}

# The close request was answered: the program ended within a second, with
# exit code 0.
ended_on_close() {
  local name=$1
  await_end 10 || fail "$name: still running a second after the close request"
  [[ $code -eq 0 ]] || fail "$name: exit code $code"
  echo "$name: ended"
}

new_game() {
  click_button NouveauJeu.bmp 250 270
  await_shot "$1-play" level_zero || fail "$1: the game does not show level 0: $value"
}

# Succeeds when the part $1 is asked for.
part() {
  [[ " ${SURROUNDINGS:-closed dead full burst click} " == *" $1 "* ]]
}

# ---- Standard descriptors closed: the game plays, SIGTERM ends it ----
part closed &&
for name in closed-out closed-out-err closed-all; do
  launch "$name"
  new_game "$name"
  kill -TERM "$pid"
  ended_on_close "$name"
done

# ---- Output nobody takes: the messages are lost, the game goes on ----
for name in dead-reader full-pipe; do
  part "${name%-*}" || continue
  launch "$name"
  new_game "$name"
  key=Escape
  xdotool key "$key" || fail "key $key"
  await_shot "$name-back" menu_shown || fail "$name: Escape did not bring the menu back"
  kill -TERM "$pid"
  ended_on_close "$name"
  if [[ $name == full-pipe ]]; then
    kill "$sleeper_pid" 2>/dev/null
    sleeper_pid=
  fi
done

# ---- A burst of 5,000 motions, then the close request, on every screen ----
# SIGTERM on some screens, the window manager's close on the others.
SCREEN_MIDDLE=(200 150 500 300 0 0)
part burst &&
for screen in menu options play pause demo next-level; do
  launch "burst-$screen"
  case $screen in
    options)
      look shot burst-before-options >/dev/null
      click_button Options.bmp 250 410
      await_shot burst-options differs burst-before-options 20000 ||
        fail "the options screen did not appear ($value pixels changed)"
      ;;
    play) new_game burst-play ;;
    pause)
      new_game burst-pause
      xdotool key p || fail "key p"
      await_shot burst-paused like 12 images/Pause.jpg 100 200 400 200 100 200 ||
        fail "P did not pause (distance $value)"
      ;;
    demo)
      click_button Demo.bmp 250 340
      await_shot burst-demo level_zero || fail "the demonstration does not show level 0: $value"
      ;;
    next-level)
      new_game burst-next
      xdotool key n || fail "key n"
      await_shot burst-next-level like 12 images/PassageNiveau.jpg "${SCREEN_MIDDLE[@]}" ||
        fail "no next-level screen (distance $value)"
      ;;
  esac
  case $screen in
    menu | play | demo) "$python" "$here/burst.py" 5000 term "$pid" ;;
    *) "$python" "$here/burst.py" 5000 close "$window" ;;
  esac
  ended_on_close "burst-$screen"
done

# ---- The first click on the window while another window has the focus ----
# Another client's window in the top right corner, away from the buttons,
# given the focus.
focus_elsewhere() {
  xmessage -geometry 150x80+640+10 "other" 3>&- 4>&- &
  other_pid=$!
  wait_for 50 xdotool search --name '^xmessage$' || fail "no xmessage window"
  xdotool search --name '^xmessage$' windowactivate --sync >/dev/null 2>&1
  wait_for 30 bash -c "[[ \$(xdotool getwindowfocus) != $window ]]" ||
    fail "the game kept the focus"
}
close_other() {
  kill "$other_pid" 2>/dev/null
  wait "$other_pid" 2>/dev/null
  other_pid=
}

# On the menu the click lands: one click on Quit ends the program.
first_click_on_menu() {
  launch first-click-menu
  focus_elsewhere
  click_button Quitter.bmp 250 480
  await_end 30 || fail "the first click on the unfocused window did not reach Quit"
  [[ $code -eq 0 ]] || fail "exit code $code after Quit"
  close_other
}

# In play the window loses the focus only into the pause, which takes no
# click: the focusing click neither ends the pause nor launches the ball.
first_click_in_play() {
  launch first-click-play
  new_game first-click-play
  await_shot first-click-rest settled level_zero || fail "the game does not settle: $value"
  focus_elsewhere
  await_shot first-click-paused like 12 images/Pause.jpg 100 200 400 200 100 200 ||
    fail "losing the focus did not pause (distance $value)"
  xdotool mousemove --window "$window" 300 500 click 1 || fail "click"
  wait_for 30 bash -c "[[ \$(xdotool getwindowfocus) == $window ]]" ||
    fail "the click did not give the game the focus"
  close_other
  await_shot first-click-still-paused settled like 12 images/Pause.jpg 100 200 400 200 100 200 ||
    fail "the focusing click ended the pause (distance $value)"
  xdotool key p || fail "key p"
  await_shot first-click-resumed matches first-click-rest 1 ||
    fail "play did not resume as it was: the click launched the ball ($value pixels differ)"
  kill -TERM "$pid"
  ended_on_close first-click-play
}

part click && first_click_on_menu && first_click_in_play
echo "PASS"
