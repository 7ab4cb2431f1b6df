#!/usr/bin/env bash
# cpack builds one .deb whose control file names the runtime packages the
# game needs, every one of them a real package that is installed on this
# (building) machine in a version that satisfies it; the package holds the
# launcher, the game, the pictures, the desktop entry and the manual page
# under /usr, and the game starts from the unpacked tree.
# Use: debian_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
here=$(dirname "$(readlink -f "$0")")
. "$here/run_installed.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/elsewhere"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
echo "--- control file"
dpkg-deb -f "$deb"
[[ "$(field Package)" == zelmorix ]] || fail "package name"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "architecture"
[[ "$(field Section)" == games ]] || fail "section"
depends=$(field Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for name in libsdl1.2-compat-shim libsdl-image1.2 libc6 libstdc++6; do
  grep -qxF "$name" <<<"$names" || fail "Depends does not name $name"
done

# dpkg's own resolver, Provides included, finds every dependency met on
# this machine: this catches a misspelt name or a version no release has.
(cd "$scratch" && dpkg-checkbuilddeps -d "$depends" /dev/null) || fail "unmet: $depends"

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$scratch/contents"
for file in ./usr/bin/zelmorix ./usr/share/zelmorix/images/FondMenu.jpg \
    ./usr/share/applications/zelmorix.desktop ./usr/share/man/man6/zelmorix.6.gz; do
  grep -qxF "$file" "$scratch/contents" || fail "not in the package: $file"
done

dpkg-deb -x "$deb" "$scratch/root"
[[ $(ls "$scratch/root/usr/share/zelmorix/images" | wc -l) -eq \
   $(cd "$source/images" && ls -1 -- *.bmp *.jpg | wc -l) ]] || fail "pictures missing from the package"
run_launcher unpacked "$scratch/elsewhere" "$scratch/root/usr/bin/zelmorix"
echo "PASS"
