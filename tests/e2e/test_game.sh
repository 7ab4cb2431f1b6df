#!/usr/bin/env bash
# The real program, started from the repository root under Xvfb: 5 lives
# and the fast speed on the options screen, a new game with its bricks and
# lives on the screen, the ball launched and the paddle moved by the mouse,
# the pause, N and Space through all ten levels to the victory screen and
# back to the menu, the demonstration left with Escape, and SIGTERM on the
# menu ending the program cleanly.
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
  sleep 0.4
}

# Looks at a screenshot with the helper below; prints what it found. The
# system's Python is the one with python3-pil.
python=/usr/bin/python3
[[ -x $python ]] || python=python3
look() {
  "$python" "$out/look.py" "$@"
}

cat >"$out/look.py" <<'PY'
# What a screenshot shows, judged against the game's own pictures. The
# display holds 16 bits a pixel, so colours are compared with some slack,
# and each check picks the closest of the candidates rather than demanding
# an exact match.
import sys
from PIL import Image, ImageChops, ImageStat

def load(path):
    return Image.open(path).convert("RGB")

def distance(a, b):
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3

def crop(image, x, y, w, h):
    return image.crop((x, y, x + w, y + h))

def brick_types(shot, sheet, rows):
    """The brick type closest to each cell of the given rows."""
    found = []
    for row in rows:
        for column in range(12):
            cell = crop(shot, 7 + 50 * column, 100 + 30 * row, 50, 30)
            scores = [distance(cell, crop(sheet, 50 * t, 0, 50, 30)) for t in range(11)]
            found.append(scores.index(min(scores)))
    return found

def digit_at(shot, digits, panel, x, y):
    """The digit whose cell, keyed over the side panel, is closest to (x, y)."""
    place = crop(shot, x, y, 16, 23)
    background = crop(panel, x - 607, y, 16, 23)
    scores = []
    for d in range(10):
        cell = crop(digits, 16 * d, 0, 16, 23)
        mask = cell.convert("L").point(lambda v: 255 if v > 8 else 0)
        expected = background.copy()
        expected.paste(cell, (0, 0), mask)
        scores.append(distance(place, expected))
    return scores.index(min(scores))

def paddle_centre(shot):
    """The middle of the lit pixels of the paddle's strip in the play field."""
    xs = [x for x in range(7, 607) if sum(shot.getpixel((x, 592))) > 60]
    return (min(xs) + max(xs)) / 2 if xs else -1

def lit(shot, x, y, w, h):
    return ImageStat.Stat(crop(shot, x, y, w, h)).mean

command, path = sys.argv[1], sys.argv[2]
shot = load(path)
if command == "bricks":
    print(" ".join(str(t) for t in brick_types(shot, load("images/Brique.jpg"), range(8))))
elif command == "digit":
    x, y = int(sys.argv[3]), int(sys.argv[4])
    print(digit_at(shot, load("images/Score.bmp"), load("images/FondInfos.jpg"), x, y))
elif command == "paddle":
    print(paddle_centre(shot))
elif command == "ballrest":
    # Brightness of the strip above the paddle where a resting ball sits.
    x = int(float(sys.argv[3]))
    print(int(sum(lit(shot, x - 8, 573, 16, 12))))
elif command == "like":
    # Distance of a region to the same region of a picture drawn at (px, py).
    picture = load(sys.argv[3])
    x, y, w, h, px, py = (int(v) for v in sys.argv[4:10])
    print(int(distance(crop(shot, x, y, w, h), crop(picture, x - px, y - py, w, h))))
PY

"$program" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!

wait_for 100 xdotool search --name '!!!! Zelmorix !!!!!' || fail "no window titled '!!!! Zelmorix !!!!!'"
window=$(xdotool search --name '!!!! Zelmorix !!!!!' | head -1)
sleep 1

# ---- Options: 5 lives, fast; back; new game ----
click_button Options.bmp 250 410 0.5
click_button Vie5.bmp 500 150 0.5
click_button Rapide.bmp 480 300 0.5
click_button Retour.bmp 250 550 0.5
alive "on the options screen"
click_button NouveauJeu.bmp 250 270 0.5
alive "at the start of the game"
wait_for 50 grep -q "^Le jeu est lancé$" "$out/stdout.txt" || fail "no 'Le jeu est lancé'"
sleep 0.5

# ---- The first frame: level 0's bricks in their cells, 5 lives, level 0 ----
shot start
bricks=$(look bricks "$out/start.png")
expected="$(printf '7 %.0s' {1..12})$(printf '4 %.0s' {1..12})$(printf '1 %.0s' {1..12})"
expected+="$(printf '0 %.0s' {1..24})$(printf '7 %.0s' {1..12})$(printf '4 %.0s' {1..12})"
expected+="$(printf '1 %.0s' {1..11})1"
[[ "$bricks" == "$expected" ]] || fail "the bricks of level 0 are not in their cells: $bricks"
lives=$(look digit "$out/start.png" 654 180)
[[ "$lives" == 5 ]] || fail "the lives place shows $lives, not 5"
level=$(look digit "$out/start.png" 654 285)
[[ "$level" == 0 ]] || fail "the level place shows $level, not 0"
centre=$(look paddle "$out/start.png")
[[ "$centre" == 303.0 || "$centre" == 302.5 || "$centre" == 303.5 ]] ||
  fail "the paddle starts at $centre, not 303"

# ---- The mouse moves the paddle, a click launches the ball ----
xdotool mousemove_relative -- -100 0 || fail "relative mouse motion"
sleep 0.5
shot moved
moved=$(look paddle "$out/moved.png")
awk -v c="$moved" 'BEGIN { exit !(c > 190 && c < 216) }' || fail "the paddle is at $moved after moving 100 to the left"
before=$(look ballrest "$out/moved.png" "$moved")
((before > 100)) || fail "no ball resting on the paddle (brightness $before)"
xdotool click 1 || fail "click"
sleep 0.3
shot launched
after=$(look ballrest "$out/launched.png" "$moved")
((after < before / 4)) || fail "the ball did not leave the paddle (brightness $before, then $after)"

# ---- P pauses with the panel, P resumes ----
key p
shot paused
panel=$(look like "$out/paused.png" images/Pause.jpg 100 200 400 200 100 200)
((panel < 12)) || fail "the pause panel is not shown (distance $panel)"
key p
shot resumed
panel=$(look like "$out/resumed.png" images/Pause.jpg 100 200 400 200 100 200)
((panel > 12)) || fail "the pause panel stayed after the second P (distance $panel)"
alive "after the pause"

# ---- N and Space through the ten levels, Escape on the victory screen ----
for level in 1 2 3 4 5 6 7 8 9; do
  key n
  shot "next$level"
  screen=$(look like "$out/next$level.png" images/PassageNiveau.jpg 0 0 800 600 0 0)
  ((screen < 12)) || fail "no next-level screen before level $level (distance $screen)"
  key space
  shot "level$level"
  shown=$(look digit "$out/level$level.png" 654 285)
  [[ "$shown" == "$level" ]] || fail "the level place shows $shown, not $level"
  alive "in level $level"
done
key n
shot victory
screen=$(look like "$out/victory.png" images/Gagne.jpg 0 0 800 600 0 0)
((screen < 12)) || fail "no victory screen after the tenth level (distance $screen)"
key Escape
sleep 0.5
shot menu
alive "after the victory screen"
menu=$(look like "$out/menu.png" images/FondMenu.jpg 0 200 240 400 0 0)
((menu < 20)) || fail "the menu is not back after the victory screen (distance $menu)"

# ---- The demonstration, left with Escape ----
click_button Demo.bmp 250 340 0.5
alive "at the start of the demonstration"
wait_for 50 bash -c "[[ \$(grep -c '^Le jeu est lancé$' '$out/stdout.txt') -eq 2 ]]" ||
  fail "the demonstration printed no 'Le jeu est lancé'"
sleep 0.5
shot demo
bricks=$(look bricks "$out/demo.png")
[[ "$bricks" == "$expected" ]] || fail "the demonstration does not show level 0: $bricks"
key Escape
sleep 0.5
shot menu2
menu=$(look like "$out/menu2.png" images/FondMenu.jpg 0 200 240 400 0 0)
((menu < 20)) || fail "Escape did not bring the menu back from the demonstration (distance $menu)"

# ---- SIGTERM on the menu ----
kill -TERM "$pid"
wait_for 100 bash -c "! kill -0 $pid" || fail "the program did not end on SIGTERM"
wait "$pid"
code=$?
pid=
[[ $code -eq 0 ]] || fail "exit code $code after SIGTERM"
mapfile -t lines <"$out/stdout.txt"
count=${#lines[@]}
[[ "${lines[count - 1]}" == "....... Fin du Jeu ......." ]] || fail "no closing banner: '${lines[count - 1]}'"
if grep -q -e '^Pbm' -e '^Probl' "$out/stdout.txt"; then
  fail "picture or level messages: $(grep -e '^Pbm' -e '^Probl' "$out/stdout.txt" | head -3)"
fi

echo "PASS: options, new game, bricks and lives, paddle and ball, pause, ten levels, victory, demonstration, SIGTERM"
