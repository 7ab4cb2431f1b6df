#!/usr/bin/env bash
# The paddle follows the mouse to the pixel whatever the mouse's rate: under
# Xvfb, in a new game with the ball resting on the paddle, 240 motions of
# one pixel to the right and 240 back at 250, 1,000, 2,000 and 8,000 a
# second, then a second of 8,000 motions of three pixels right and left in
# turn; after each the paddle stands where the motions add up to. A mouse
# polled at several kilohertz reports several motions in one millisecond,
# alike in time and size.
#   bash test_fast_mouse.sh <path-to-zelmorix> <source-dir>
set -uo pipefail

source "$(dirname "$(realpath "$0")")/lib.sh"

if [[ "${1:-}" != --inside ]]; then
  [[ $# -eq 2 ]] || fail "usage: $0 <path-to-zelmorix> <source-dir>"
  enter_xvfb e2e_fast_mouse "$1" "$2" "$(realpath "$0")" NouveauJeu.bmp Raquette.bmp
fi

# ---- Inside Xvfb, in the repository root ----
program=$2
out=$3
python=/usr/bin/python3
[[ -x $python ]] || python=python3
here=$(dirname "$(realpath "$0")")

# The paddle stands still at $1 (its centre, to the half pixel the look
# measures).
paddle_at() {
  centre=$(look paddle)
  value="paddle at $centre"
  awk -v c="$centre" -v w="$1" 'BEGIN { exit !(c - w <= 0.5 && w - c <= 0.5) }'
}

# Sends motions (mouse_rate.py's arguments) and waits for the paddle to
# stand still at $1 plus $3 times $4 (or back at $1 when they alternate).
moves() {
  local start=$1 rate=$2 count=$3 step=$4 how=${5:-} wanted name
  wanted=$((start + count * step))
  [[ -z $how ]] || wanted=$start
  name="rate$rate-$count-by$step${how:+-$how}"
  "$python" "$here/mouse_rate.py" "$rate" "$count" "$step" ${how:+"$how"} || fail "$name: cannot send"
  AWAIT_SECONDS=5 await_shot "$name" settled paddle_at "$wanted" ||
    fail "$count motions of $step px at $rate a second${how:+ in turn}, from $start:" \
      "$value, not $wanted"
}

start_looker
"$program" >"$out/stdout.txt" 2>"$out/stderr.txt" 3>&- 4>&- &
pid=$!

wait_for 100 xdotool search --name '!!!! Zelmorix !!!!!' || fail "no window"
window=$(xdotool search --name '!!!! Zelmorix !!!!!' | head -1)
click_button NouveauJeu.bmp 250 270
wait_for 50 grep -q "^Le jeu est lancé$" "$out/stdout.txt" || fail "no 'Le jeu est lancé'"
# The paddle starts in the middle of the field, at 303 or a half pixel off
# (settled compares with the shot before).
look shot before-start >/dev/null
await_shot start settled paddle_at 303 || fail "the game did not start: $value"
start=${centre%.*}

for rate in 250 1000 2000 8000; do
  moves "$start" "$rate" 240 1
  moves "$((start + 240))" "$rate" 240 -1
done
moves "$start" 8000 8000 3 alternate

kill -TERM "$pid"
await_end 100 || fail "the program did not end on SIGTERM"
echo "PASS: the paddle followed 240 one-pixel motions each way at 250 to 8,000 a second and" \
  "a second of 8,000 three-pixel motions in turn"
