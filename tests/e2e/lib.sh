# What the end-to-end scripts share: entering Xvfb from the repository root,
# stopping the program however a script ends, waiting, clicking a button
# and taking screenshots. Sourced by tests/e2e/test_*.sh.

fail() {
  echo "FAIL: $*"
  exit 1
}

# Run by a script as `enter_xvfb <name> "$@" <pictures...>`: checks the
# arguments and the pictures the script needs, then runs the script again
# inside Xvfb as `script --inside <program> <out>`, from the repository root.
# The screen is 800 x 600 unless E2E_SCREEN gives its size (WxHxDEPTH).
# The screenshots and logs go to <out>: $E2E_OUT/<name> when the caller sets
# E2E_OUT, else e2e-out/<name> beside the program, in its build folder, so
# the source tree stays clean.
enter_xvfb() {
  local name=$1 given_program=$2 given_source=$3 script=$4
  shift 4
  local program source out picture
  program=$(realpath "$given_program") || fail "no program at $given_program"
  source=$(realpath "$given_source") || fail "no source directory at $given_source"
  out="${E2E_OUT:-$(dirname "$program")/e2e-out}/$name"
  rm -rf "$out" && mkdir -p "$out"
  cd "$source" || fail "cannot enter $source"
  for picture in "$@"; do
    [[ -s "images/$picture" ]] || fail "images/$picture is missing: the screens cannot be checked"
  done
  # X11 whatever the caller's environment asks for.
  exec env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \
    xvfb-run -a -s "-screen 0 ${E2E_SCREEN:-800x600x24}" bash "$script" --inside "$program" "$out"
}

# The program's process id, once started; SIGTERM is its close request.
pid=
stop() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null
    wait_for 10 ended "$pid"
    kill -KILL "$pid" 2>/dev/null
  fi
}
trap stop EXIT

# Starts openbox on the display, its output in the file given, and keeps
# its process in openbox_pid. openbox names itself on the root window
# before it has read its theme and fonts, and a window mapped in that gap
# is never managed: SDL then keeps waiting for the window to show. The
# client list comes once the start is over. On a fresh machine the gap is
# longest, as fontconfig's first run builds the caches of the X11 font
# folders.
start_openbox() {
  openbox >"$1" 2>&1 &
  openbox_pid=$!
  wait_for 100 bash -c "xprop -root _NET_CLIENT_LIST | grep -q '(WINDOW)'" ||
    fail "openbox did not start"
}

openbox_pid=
# Ends the openbox that start_openbox started, if one runs.
stop_openbox() {
  [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null
  openbox_pid=
}

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
  local tries=$1
  shift
  while ((tries-- > 0)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Succeeds once the process has ended.
ended() {
  ! kill -0 "$1" 2>/dev/null
}

# Waits up to $1 tenths of a second for the program to end and reaps it:
# its exit status in `code`, and no process left for stop to end.
await_end() {
  wait_for "$1" ended "$pid" || return 1
  wait "$pid"
  code=$?
  pid=
}

# Moves the pointer to the middle of a button whose picture has its top-left
# corner at (x, y) on the 800 x 600 display, taking its size from the
# picture file, and clicks; then waits $4 seconds (none by default). The
# events arrive in order, so the press lies on the button.
click_button() {
  local picture=$1 x=$2 y=$3 settle=${4:-0} width height
  width=$(identify -format %w "images/$picture") || fail "cannot measure $picture"
  height=$(identify -format %h "images/$picture") || fail "cannot measure $picture"
  xdotool mousemove --window "$window" $((x + width / 2)) $((y + height / 2)) || fail "mousemove"
  xdotool click 1 || fail "click on $picture"
  [[ $settle == 0 ]] || sleep "$settle"
}

# A screenshot of the whole display as $out/<name>.png.
shot() {
  import -window root "$out/$1.png" || fail "screenshot $1"
}

# Starts the screen checker (look.py) beside the script, on two pipes.
start_looker() {
  local python=/usr/bin/python3
  [[ -x $python ]] || python=python3
  mkfifo "$out/looker.in" "$out/looker.out" || fail "cannot make the checker's pipes"
  "$python" "$(dirname "${BASH_SOURCE[0]}")/look.py" "$out" <"$out/looker.in" >"$out/looker.out" &
  exec 3>"$out/looker.in" 4<"$out/looker.out"
}

# Asks the screen checker; prints its answer.
look() {
  local reply
  echo "$*" >&3 || fail "the screen checker is gone"
  IFS= read -r reply <&4 || fail "the screen checker is gone"
  [[ $reply != error:* ]] || fail "screen checker: $reply"
  echo "$reply"
}

# Takes screenshots as $out/<name>.png until the command that follows
# succeeds on the latest one. Gives up after $AWAIT_SECONDS seconds (10 by
# default); with E2E_TIMING set, says how long each wait took.
await_shot() {
  local name=$1 started deadline
  shift
  started=${EPOCHREALTIME/./}
  deadline=$((started + ${AWAIT_SECONDS:-10} * 1000000))
  while :; do
    look shot "$name" >/dev/null
    if "$@"; then
      [[ -z ${E2E_TIMING:-} ]] || echo "$name: $(((${EPOCHREALTIME/./} - started) / 1000)) ms" >&2
      return 0
    fi
    ((${EPOCHREALTIME/./} < deadline)) || return 1
    sleep 0.02
  done
}

# Checks for await_shot; each leaves what it saw in $value.
# A region of the screen within $1 of a picture drawn at (px, py), or
# farther than $1 from it: like|unlike LIMIT PICTURE X Y W H PX PY.
like() {
  local limit=$1
  shift
  value=$(look like "$@")
  ((value < limit))
}
unlike() {
  local limit=$1
  shift
  value=$(look like "$@")
  ((value > limit))
}
# The screen differs from the screenshot NAME in more than COUNT pixels (in
# the whole or a region X Y W H): differs NAME COUNT [X Y W H]; or in
# fewer: matches NAME COUNT.
differs() {
  local name=$1 count=$2
  shift 2
  value=$(look differ "$name" "$@")
  ((value > count))
}
matches() {
  value=$(look differ "$1")
  ((value < $2))
}
# The check that follows holds and the screen has not changed since the
# shot before: a screen drawn whole, as a later comparison needs it.
settled() {
  "$@" || return 1
  local seen=$value changed
  changed=$(look differ -)
  value="$seen, $changed pixels changed since the shot before"
  ((changed == 0)) || return 1
  value=$seen
}
# Level 0's bricks in their cells, the first frame of a game and of the
# demonstration.
LEVEL_ZERO="$(printf '7 %.0s' {1..12})$(printf '4 %.0s' {1..12})$(printf '1 %.0s' {1..12})"
LEVEL_ZERO+="$(printf '0 %.0s' {1..24})$(printf '7 %.0s' {1..12})$(printf '4 %.0s' {1..12})"
LEVEL_ZERO+="$(printf '1 %.0s' {1..11})1"
level_zero() {
  value=$(look bricks)
  [[ "$value" == "$LEVEL_ZERO" ]]
}
# The main menu's background beside its buttons (a black screen comes
# within 17 of it, the menu within 2 or 3).
menu_shown() {
  like 8 images/FondMenu.jpg 0 200 240 400 0 0
}
# The main menu with the pointer above its buttons, New game not
# highlighted. The pointer is moved there again on every try, in case the
# menu took a highlight from where the pointer was when it started.
menu_at_rest() {
  local plain lit
  xdotool mousemove --window "$window" 400 201 mousemove --window "$window" 400 200 ||
    fail "mousemove"
  IFS=';' read -r plain lit < <(
    look like images/NouveauJeu.bmp 250 270 300 56 250 270 + \
      like images/NouveauJeuSur.bmp 250 270 300 56 250 270)
  value="distance $plain to the plain button, $lit to the highlighted one"
  ((plain < 12 && plain < lit)) && menu_shown
}
