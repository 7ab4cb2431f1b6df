#!/usr/bin/env bash
# The real program, started from the repository root under Xvfb: 5 lives
# and the fast speed on the options screen, a new game with its bricks and
# lives on the screen, the ball launched and the paddle moved by the mouse,
# the pause, N and Space through all ten levels to the victory screen and
# back to the menu, P and N under a Russian layout, the demonstration left
# with Escape, and SIGTERM on the menu ending the program cleanly.
#   bash test_game.sh <path-to-zelmorix> <source-dir>
set -uo pipefail

source "$(dirname "$(realpath "$0")")/lib.sh"

if [[ "${1:-}" != --inside ]]; then
  [[ $# -eq 2 ]] || fail "usage: $0 <path-to-zelmorix> <source-dir>"
  enter_xvfb e2e_game "$1" "$2" "$(realpath "$0")" \
    NouveauJeu.bmp Demo.bmp Options.bmp Vie5.bmp Rapide.bmp Retour.bmp Brique.jpg Score.bmp \
    FondInfos.jpg Pause.jpg PassageNiveau.jpg Gagne.jpg Raquette.bmp Balle.bmp
fi

# ---- Inside Xvfb, in the repository root ----
program=$2
out=$3

alive() {
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $*"
}

key() {
  xdotool key "$1" || fail "key $1"
}

# Checks for await_shot (more in lib.sh); each leaves what it saw in $value.
# The middle of the screen, where a waiting screen's picture covers the
# play field and the side panel alike.
SCREEN_MIDDLE=(200 150 500 300 0 0)
# The first frame of a game: level 0's bricks in their cells, 5 lives,
# level 0 and the paddle in the middle.
first_frame() {
  local bricks lives level centre
  IFS=';' read -r bricks lives level centre < <(
    look bricks + digit 654 180 + digit 654 285 + paddle)
  value="bricks $bricks, lives $lives, level $level, paddle at $centre"
  [[ "$bricks" == "$LEVEL_ZERO" && "$lives" == 5 && "$level" == 0 ]] &&
    [[ "$centre" == 303.0 || "$centre" == 302.5 || "$centre" == 303.5 ]]
}
# The paddle moved 100 to the left with the ball resting on it.
moved_left() {
  centre=$(look paddle)
  value="paddle at $centre"
  awk -v c="$centre" 'BEGIN { exit !(c > 190 && c < 216) }' || return 1
  before=$(look ballrest "$centre")
  value+=", brightness above it $before"
  ((before > 100))
}
# The ball has left the paddle.
ball_gone() {
  value=$(look ballrest "$centre")
  ((value < before / 4))
}
# Play again in level $1, past the next-level screen.
in_level() {
  local screen shown
  IFS=';' read -r screen shown < <(
    look like images/PassageNiveau.jpg "${SCREEN_MIDDLE[@]}" + digit 654 285)
  value="level place $shown, next-level screen distance $screen"
  ((screen > 12)) && [[ "$shown" == "$1" ]]
}

start_looker
"$program" >"$out/stdout.txt" 2>"$out/stderr.txt" 3>&- 4>&- &
pid=$!

wait_for 100 xdotool search --name '!!!! Zelmorix !!!!!' || fail "no window titled '!!!! Zelmorix !!!!!'"
window=$(xdotool search --name '!!!! Zelmorix !!!!!' | head -1)
await_shot menu menu_at_rest || fail "the menu is not shown at rest: $value"

# ---- Options: 5 lives, fast; back; new game ----
click_button Options.bmp 250 410
await_shot options differs menu 20000 || fail "the options screen did not appear ($value pixels changed)"
click_button Vie5.bmp 500 150
await_shot lives differs options 500 500 150 130 60 || fail "Vie5 was not marked ($value pixels changed)"
click_button Rapide.bmp 480 300
await_shot speed differs lives 500 480 300 130 60 || fail "Rapide was not marked ($value pixels changed)"
click_button Retour.bmp 250 550
await_shot back matches menu 2000 || fail "Back did not bring the menu back ($value pixels differ)"
alive "on the options screen"
click_button NouveauJeu.bmp 250 270
wait_for 50 grep -q "^Le jeu est lancé$" "$out/stdout.txt" || fail "no 'Le jeu est lancé'"
await_shot start first_frame || fail "the first frame is not right: $value"

# ---- The mouse moves the paddle, a click launches the ball ----
xdotool mousemove_relative -- -100 0 || fail "relative mouse motion"
await_shot moved moved_left || fail "after moving 100 to the left: $value"
xdotool click 1 || fail "click"
await_shot launched ball_gone || fail "the ball did not leave the paddle (brightness $before, then $value)"

# ---- P pauses with the panel, P resumes ----
key p
await_shot paused like 12 images/Pause.jpg 100 200 400 200 100 200 ||
  fail "the pause panel is not shown (distance $value)"
key p
await_shot resumed unlike 12 images/Pause.jpg 100 200 400 200 100 200 ||
  fail "the pause panel stayed after the second P (distance $value)"
alive "after the pause"

# ---- N and Space through the ten levels, Escape on the victory screen ----
for level in 1 2 3 4 5 6 7 8 9; do
  key n
  await_shot "next$level" like 12 images/PassageNiveau.jpg "${SCREEN_MIDDLE[@]}" ||
    fail "no next-level screen before level $level (distance $value)"
  key space
  await_shot "level$level" in_level "$level" || fail "not in level $level: $value"
done
key n
await_shot victory like 12 images/Gagne.jpg "${SCREEN_MIDDLE[@]}" ||
  fail "no victory screen after the tenth level (distance $value)"
key Escape
await_shot menu1 menu_shown || fail "the menu is not back after the victory screen (distance $value)"
alive "after the victory screen"

# ---- Under a Russian layout, P and N are the keys engraved so ----
# Their key codes (33 and 57) give Cyrillic letters there; Space and Escape
# are the same under every layout.
setxkbmap -layout ru || fail "setxkbmap -layout ru"
click_button NouveauJeu.bmp 250 270
wait_for 50 bash -c "[[ \$(grep -c '^Le jeu est lancé$' '$out/stdout.txt') -eq 2 ]]" ||
  fail "no second 'Le jeu est lancé'"
await_shot ru_start level_zero || fail "the game under the Russian layout is not in level 0: $value"
key 57
await_shot ru_next like 12 images/PassageNiveau.jpg "${SCREEN_MIDDLE[@]}" ||
  fail "the key engraved N did not end the level under the Russian layout (distance $value)"
key space
await_shot ru_level1 in_level 1 || fail "not in level 1 under the Russian layout: $value"
key 33
await_shot ru_paused like 12 images/Pause.jpg 100 200 400 200 100 200 ||
  fail "the key engraved P did not pause under the Russian layout (distance $value)"
key 33
await_shot ru_resumed unlike 12 images/Pause.jpg 100 200 400 200 100 200 ||
  fail "the key engraved P did not resume under the Russian layout (distance $value)"
key Escape
await_shot menu_ru menu_shown || fail "Escape did not leave the game under the Russian layout"
setxkbmap -layout us || fail "setxkbmap -layout us"

# ---- The demonstration, left with Escape ----
click_button Demo.bmp 250 340
wait_for 50 bash -c "[[ \$(grep -c '^Le jeu est lancé$' '$out/stdout.txt') -eq 3 ]]" ||
  fail "the demonstration printed no 'Le jeu est lancé'"
await_shot demo level_zero || fail "the demonstration does not show level 0: $value"
key Escape
await_shot menu2 menu_shown || fail "Escape did not bring the menu back from the demonstration (distance $value)"

# ---- SIGTERM on the menu ----
kill -TERM "$pid"
await_end 100 || fail "the program did not end on SIGTERM"
[[ $code -eq 0 ]] || fail "exit code $code after SIGTERM"
mapfile -t lines <"$out/stdout.txt"
count=${#lines[@]}
[[ "${lines[count - 1]}" == "....... Fin du Jeu ......." ]] || fail "no closing banner: '${lines[count - 1]}'"
if grep -q -e '^Pbm' -e '^Probl' "$out/stdout.txt"; then
  fail "picture or level messages: $(grep -e '^Pbm' -e '^Probl' "$out/stdout.txt" | head -3)"
fi

echo "PASS: options, new game, bricks and lives, paddle and ball, pause, ten levels, victory, P and N under a Russian layout, demonstration, SIGTERM"
