#!/usr/bin/env bash
# The desktop entry as cmake --install makes it: desktop-file-validate
# accepts it without a single remark; it starts the launcher by the full
# path of the prefix it was installed to (not the one the build was
# configured with), under the icon's name; and the running game's window
# has the class the entry names, so that a desktop ties the two together.
# Use: desktop_entry.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
fail() {
  echo "FAIL: $*"
  exit 1
}
scratch=$(mktemp -d)
game=
cleanup() {
  if [[ -n "$game" ]]; then kill -TERM "$game" 2>/dev/null && wait "$game" 2>/dev/null || true; fi
  [[ -z "${xvfb:-}" ]] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

prefix=/opt/zelmorix-entry-test
DESTDIR=$scratch/stage cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$scratch/stage$prefix/share/applications/$id.desktop
[[ -f "$entry" ]] || fail "no entry installed at $entry"
report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report"; fail "rejected"; }
[[ -z "$report" ]] || { echo "$report"; fail "desktop-file-validate has remarks"; }
for line in "Exec=$prefix/bin/zelmorix" Icon=zelmorix "StartupWMClass=$id" \
    'Categories=Game;ArcadeGame;'; do
  grep -qxF "$line" "$entry" || { cat "$entry"; fail "no line $line"; }
done

# The staged launcher under an Xvfb of its own, asked for no class. The
# game is the server's only client, as on a kiosk's bare X server; one that
# resets there (its last client gone) ends instead (-terminate), so that a
# start that leaves the server without a client fails here every time.
Xvfb -displayfd 3 -terminate -screen 0 800x600x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
[[ -s "$scratch/display" ]] || fail "Xvfb did not start"
DISPLAY=:$(cat "$scratch/display")
export DISPLAY
(exec env -u SDL_VIDEO_X11_WMCLASS -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 \
  "$scratch/stage$prefix/bin/zelmorix" >"$scratch/out" 2>&1) &
game=$!
# No client of the test's own before the game has its window (its banner
# comes once the screen is open), so that the game stays the only one.
for _ in $(seq 150); do
  grep -qxF '....... Bon Jeu .......' "$scratch/out" && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
window=
for _ in $(seq 150); do
  window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1) && break
  sleep 0.1
done
[[ -n "$window" ]] || { cat "$scratch/out"; fail "no window of the game"; }
class=$(xprop -id "$window" WM_CLASS)
echo "$class"
[[ "$class" == "WM_CLASS(STRING) = \"$id\", \"$id\"" ]] || fail "the window's class is not $id"
echo "PASS"
