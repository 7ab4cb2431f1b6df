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

start_looker
"$program" >"$out/stdout.txt" 2>"$out/stderr.txt" 3>&- 4>&- &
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

# The pointer above the buttons, so that the first screenshot and the one
# after Back show the same screen.
await_shot menu menu_at_rest || fail "the menu is not shown at rest: $value"

click_button Options.bmp 250 410
await_shot options differs menu 20000 || fail "the options screen did not appear ($value pixels changed)"

click_button Retour.bmp 250 550
await_shot back matches menu 2000 || fail "Back did not bring the main menu back ($value pixels differ)"

click_button Quitter.bmp 250 480
await_end 100 || fail "the program did not end on the quit click"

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
