#!/bin/bash
# Run by clean_debian.sh as root inside a copy of the clean Debian root,
# with the package at /tmp/zelmorix.deb: installs PACKAGES, then the game,
# and checks the installed game; then purges it.
# Use: in_clean_root.sh [PACKAGE...]
set -euo pipefail
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
export DEBIAN_FRONTEND=noninteractive
apt_get() {
  apt-get -y -q -o Dpkg::Use-Pty=0 "$@" >/tmp/apt.log 2>&1 || { tail -n 20 /tmp/apt.log; fail "apt-get $*"; }
}
installed() { [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" == "install ok installed" ]]; }
size_kb() { dpkg-query -W -f='${Installed-Size}\n' | awk '{ s += $1 } END { print s }'; }
message="Impossible d'ouvrir l'écran : aucun affichage graphique n'est disponible (ni X11 ni Wayland)"
entry=/usr/share/applications/io.github.zelmorix.zelmorix.desktop
game=/usr/libexec/zelmorix/zelmorix

[[ $# -eq 0 ]] || apt_get install "$@"
packages_before=$(dpkg-query -W | wc -l)
size_before=$(size_kb)
apt_get install /tmp/zelmorix.deb
echo "the package brought $(($(dpkg-query -W | wc -l) - packages_before)) packages," \
  "$((($(size_kb) - size_before) / 1024)) MiB installed"
for package in "$@"; do installed "$package" || fail "$package was removed"; done

# What another program linked with SDL 1.2 gets, and what the launcher gives
# the game: the game started both ways on the dummy driver, its mapped
# library read while the menu runs, then closed with SIGTERM.
mapped_sdl() {
  local out=/tmp/run.out
  (cd /usr/share/games/zelmorix && exec env SDL_VIDEODRIVER=dummy "$@" >"$out" 2>&1) &
  local pid=$! tries=0
  until grep -qx -- '....... Bon Jeu .......' "$out" 2>/dev/null; do
    tries=$((tries + 1))
    if [[ $tries -ge 200 ]] || ! kill -0 "$pid" 2>/dev/null; then
      cat "$out" >&2
      fail "$*: no start-up banner"
    fi
    sleep 0.1
  done
  sdl=$(awk '$6 ~ /libSDL-1\.2\.so/ { print $6; exit }' "/proc/$pid/maps")
  sdl2=$(awk '$6 ~ /libSDL2-2\.0\.so/ { print $6; exit }' "/proc/$pid/maps")
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  [[ $status -eq 0 ]] || { cat "$out" >&2; fail "$*: status $status after SIGTERM"; }
  [[ "$(tail -n 1 "$out")" == "....... Fin du Jeu ......." ]] || { cat "$out" >&2; fail "$*: no closing banner"; }
}
mapped_sdl /usr/games/zelmorix
echo "the launched game maps $sdl and ${sdl2:-no SDL 2}"
# The layer: in its own folder, where the launcher points the game, on
# Debian 12; in the main library folder on Debian 13, where that folder, if
# there at all, holds links to it. No classic SDL 1.2 came after 1.2.15.
folder=(/usr/lib/*/sdl12-compat/libSDL-1.2.so.0)
if [[ -e "${folder[0]}" ]]; then
  layer=$(readlink -f "${folder[0]}")
else
  layer=$(readlink -f /usr/lib/*/libSDL-1.2.so.0)
fi
owner=$(dpkg -S "$sdl" 2>/dev/null | awk -F': ' '{ print $1; exit }')
[[ -n "$sdl" && "$sdl" == "$layer" && -n "$sdl2" && -n "$owner" ]] &&
  dpkg --compare-versions "$(dpkg-query -W -f='${Version}' "$owner")" ge 1.2.60 ||
  fail "the launched game does not run on the compatibility layer ($layer, from ${owner:-no package})"
if [[ " $* " == *" libsdl1.2debian "* ]]; then
  mapped_sdl "$game"
  echo "a program started without the launcher maps $sdl"
  [[ "$(dpkg -S "$sdl")" == libsdl1.2debian:* && -z "$sdl2" ]] ||
    fail "the classic SDL 1.2 is no longer what other programs get"
fi

# No display, no runtime folder, as in a chroot: the desktop entry's command
# from root's PATH, and the game itself with whatever library it gets, in a
# terminal and without one.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
for term in "" xterm; do
  for command in "$exec_line" "$game"; do
    status=0
    # The entry's command is split into words as a desktop splits it.
    # shellcheck disable=SC2086
    (cd /usr/share/games/zelmorix && exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR \
      ${term:+TERM=$term} timeout 20 $command >/tmp/nodisplay.out 2>/tmp/nodisplay.err) || status=$?
    label="$command with TERM=${term:-unset}"
    [[ $status -eq 0 ]] || { cat /tmp/nodisplay.out /tmp/nodisplay.err >&2; fail "$label: status $status"; }
    [[ "$(cat /tmp/nodisplay.out)" == "$message" ]] || { cat -v /tmp/nodisplay.out >&2; fail "$label: not the message alone"; }
    [[ ! -s /tmp/nodisplay.err ]] || { cat /tmp/nodisplay.err >&2; fail "$label: wrote to standard error"; }
  done
done
echo "no display: the message alone and status 0, from the entry and the game"

files=$(dpkg -L zelmorix)
apt_get purge zelmorix
left=()
while read -r file; do
  [[ -e "$file" && ! -d "$file" ]] && left+=("$file")
done <<<"$files"
[[ ${#left[@]} -eq 0 ]] || fail "left after the purge: ${left[*]}"
[[ -z "$(ls /var/lib/dpkg/info/zelmorix.* 2>/dev/null)" ]] || fail "dpkg still knows the package"
for package in "$@"; do installed "$package" || fail "$package was removed with the game"; done
echo "purged, no file left"
