#!/usr/bin/env bash
# The real program, started from the repository root under Xvfb: the main
# menu shows, Options opens the options screen, Back brings the main menu
# back, and Quit ends the run with both banners and exit code 0. The window
# carries the game's icon.
#   bash test_menu.sh <path-to-zelmorix> <source-dir>
set -uo pipefail

source "$(dirname "$(realpath "$0")")/lib.sh"

if [[ "${1:-}" != --inside ]]; then
  [[ $# -eq 2 ]] || fail "usage: $0 <path-to-zelmorix> <source-dir>"
  enter_xvfb e2e_menu "$1" "$2" "$(realpath "$0")" \
    FondMenu.jpg Titre.bmp Options.bmp Retour.bmp Quitter.bmp Icone.bmp
fi

# ---- Inside Xvfb, in the repository root ----
program=$2
out=$3

# Pixels that differ between two screenshots, as a whole number.
difference() {
  local count
  count=$(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 | cut -d' ' -f1)
  printf '%.0f' "$count" 2>/dev/null || echo 999999999
}

# Takes screenshots until the screen differs from the menu's by more (or
# less) than a number of pixels, for up to five seconds.
await_screen() {
  local name=$1 relation=$2 limit=$3 tries=25 pixels
  while ((tries-- > 0)); do
    shot "$name"
    pixels=$(difference menu "$name")
    if [[ $relation == more ]] && ((pixels > limit)); then return 0; fi
    if [[ $relation == less ]] && ((pixels < limit)); then return 0; fi
    sleep 0.2
  done
  echo "$pixels"
  return 1
}

"$program" >"$out/stdout.txt" 2>"$out/stderr.txt" &
pid=$!

wait_for 100 xdotool search --name '!!!! Zelmorix !!!!!' || fail "no window titled '!!!! Zelmorix !!!!!'"
window=$(xdotool search --name '!!!! Zelmorix !!!!!' | head -1)
# The icon the task bar and the window switcher show: the picture of
# images/Icone.bmp, opaque, with its black key transparent.
xprop -notype -id "$window" 32c _NET_WM_ICON >"$out/icon.txt" 2>&1 || fail "xprop on the window"
python=/usr/bin/python3
[[ -x $python ]] || python=python3
wrong=$("$python" - "$out/icon.txt" images/Icone.bmp <<'PY'
import re, sys
from PIL import Image
numbers = [int(n) for n in re.findall(r"\d+", open(sys.argv[1]).read().partition("=")[2])]
picture = Image.open(sys.argv[2]).convert("RGB")
if numbers[:2] != list(picture.size):
    print("no icon of the picture's size:", open(sys.argv[1]).read()[:80].strip())
    sys.exit()
pixels = numbers[2:]
wrong = 0
for i, (r, g, b) in enumerate(picture.getdata()):
    expected = 0 if (r, g, b) == (0, 0, 0) else 0xFF000000 | r << 16 | g << 8 | b
    seen = pixels[i] if i < len(pixels) else -1
    wrong += seen != expected and not (expected == 0 and seen >> 24 == 0)
print(wrong)
PY
)
[[ $wrong == 0 ]] || fail "the window's icon is not images/Icone.bmp: $wrong"

# Where the menu puts the pointer after each action, above the buttons, so
# that the first screenshot and the one after Back show the same screen.
sleep 1
xdotool mousemove --window "$window" 400 200 || fail "mousemove"
sleep 1
shot menu

click_button Options.bmp 250 410
kill -0 "$pid" 2>/dev/null || fail "the program ended on the options click"
await_screen options more 20000 || fail "the options screen did not appear"

click_button Retour.bmp 250 550
kill -0 "$pid" 2>/dev/null || fail "the program ended on the back click"
await_screen back less 2000 || fail "Back did not bring the main menu back"

click_button Quitter.bmp 250 480
wait_for 100 bash -c "! kill -0 $pid" || fail "the program did not end on the quit click"
wait "$pid"
code=$?
pid=

# ---- Checks ----
[[ $code -eq 0 ]] || fail "exit code $code"

mapfile -t lines <"$out/stdout.txt"
expected_start=("Zelmorix - Version 1.0 - Janvier 2003 Orvendal Quintaric" "" "....... Bon Jeu .......")
for i in 0 1 2; do
  [[ "${lines[$i]-}" == "${expected_start[$i]}" ]] ||
    fail "line $((i + 1)) of the output is '${lines[$i]-}', not '${expected_start[$i]}'"
done
count=${#lines[@]}
((count >= 5)) || fail "only $count lines of output"
[[ "${lines[count - 2]}" == "" && "${lines[count - 1]}" == "....... Fin du Jeu ......." ]] ||
  fail "the output does not end with an empty line and '....... Fin du Jeu .......'"
# Every picture of the menus is there: nothing may be reported missing.
if grep -q -e '^Pbm' -e '^Probleme' -e '^Problème' "$out/stdout.txt"; then
  fail "picture messages: $(grep -e '^Pbm' -e '^Probleme' -e '^Problème' "$out/stdout.txt" | head -3)"
fi

spread=$(convert "$out/menu.png" -format '%[fx:standard_deviation]' info:) || fail "cannot read menu.png"
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "the menu screenshot is blank (deviation $spread)"

echo "PASS: menu, options, back and quit"
