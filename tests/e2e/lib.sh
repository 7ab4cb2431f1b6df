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
enter_xvfb() {
  local name=$1 given_program=$2 given_source=$3 script=$4
  shift 4
  local program source out picture
  program=$(realpath "$given_program") || fail "no program at $given_program"
  source=$(realpath "$given_source") || fail "no source directory at $given_source"
  out="$source/tests/out/$name"
  rm -rf "$out" && mkdir -p "$out"
  cd "$source" || fail "cannot enter $source"
  for picture in "$@"; do
    [[ -s "images/$picture" ]] || fail "images/$picture is missing: the screens cannot be checked"
  done
  # X11 whatever the caller's environment asks for.
  exec env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \
    xvfb-run -a -s "-screen 0 800x600x24" bash "$script" --inside "$program" "$out"
}

# The program's process id, once started; SIGTERM is its close request.
pid=
stop() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null
    sleep 1
    kill -KILL "$pid" 2>/dev/null
  fi
}
trap stop EXIT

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

# Clicks the middle of a button whose picture has its top-left corner at
# (x, y) on the 800 x 600 display, taking its size from the picture file;
# then waits $4 seconds (0.3 by default) for the program to answer.
click_button() {
  local picture=$1 x=$2 y=$3 settle=${4:-0.3} width height
  width=$(identify -format %w "images/$picture") || fail "cannot measure $picture"
  height=$(identify -format %h "images/$picture") || fail "cannot measure $picture"
  xdotool mousemove --window "$window" $((x + width / 2)) $((y + height / 2)) || fail "mousemove"
  sleep 0.3
  xdotool click 1 || fail "click on $picture"
  sleep "$settle"
}

# A screenshot of the whole display as $out/<name>.png.
shot() {
  import -window root "$out/$1.png" || fail "screenshot $1"
}
