#!/usr/bin/env bash
# The Debian package as make deb builds it: lintian finds nothing, pedantic
# and information tags included; Depends names the compatibility layer
# rather than the classic SDL 1.2, by its names on Debian 12 and 13, and is
# met on this machine; the files lie in the games layout with the copyright
# and changelog; the desktop entry starts the launcher by its full path; the
# game is hardened; the game starts from the unpacked tree. The package is
# the one the packaging tests share, built into BUILT_DIR, the build's
# output in BUILT_DIR.log (build_package.sh).
# Use: debian_package.sh SOURCE_DIR BUILT_DIR
set -euo pipefail
source=$1
built=$2
here=$(dirname "$(readlink -f "$0")")
. "$here/run_installed.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/elsewhere"

debs=("$built"/zelmorix_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one zelmorix .deb, found: ${debs[*]}"
deb=${debs[0]}
changes=("$built"/zelmorix_*.changes)

echo "--- lintian"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${changes[0]}" \
  >"$scratch/lintian.out" 2>&1 || { cat "$scratch/lintian.out"; fail "lintian failed"; }
# Root is told that lintian would rather not run as root; that is no tag.
if grep -v '^running with root privileges' "$scratch/lintian.out"; then
  fail "lintian has remarks"
fi

field() { dpkg-deb -f "$deb" "$1"; }
echo "--- control file"
dpkg-deb -f "$deb"
[[ "$(field Package)" == zelmorix ]] || fail "package name"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "architecture"
[[ "$(field Section)" == games ]] || fail "section"
depends=$(field Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for name in libsdl1.2-compat libsdl-image1.2 libc6 libstdc++6; do
  grep -qxF "$name" <<<"$names" || fail "Depends does not name $name"
done
# The game runs on the layer: neither the classic SDL 1.2 nor the shim that
# replaces it system-wide is asked for by the game itself. Debian 13 gave
# the classic name to the layer (from 1.2.64-4 on): that name may stand only
# with a version no classic SDL 1.2 has.
while read -r alternative; do
  name=$(awk '{ print $1 }' <<<"$alternative")
  case $name in
    libsdl1.2-compat-shim) fail "Depends names $name: $depends" ;;
    libsdl1.2debian)
      least=$(sed -n 's/.*(>= *\([^)]*\)).*/\1/p' <<<"$alternative")
      [[ -n "$least" ]] && dpkg --compare-versions "$least" ge 1.2.64-4 ||
        fail "Depends names $name at a version the classic SDL 1.2 has: $depends"
      ;;
  esac
done < <(tr ',|' '\n\n' <<<"$depends")
# dpkg's own resolver, Provides included, finds every dependency met on
# this machine: this catches a misspelt name or a version no release has.
(cd "$scratch" && dpkg-checkbuilddeps -d "$depends" /dev/null) || fail "unmet: $depends"

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$scratch/contents"
for file in ./usr/games/zelmorix ./usr/libexec/zelmorix/zelmorix \
    ./usr/share/games/zelmorix/images/FondMenu.jpg \
    ./usr/share/applications/io.github.zelmorix.zelmorix.desktop \
    ./usr/share/metainfo/io.github.zelmorix.zelmorix.metainfo.xml \
    ./usr/share/man/man6/zelmorix.6.gz \
    ./usr/share/doc/zelmorix/copyright ./usr/share/doc/zelmorix/changelog.gz; do
  grep -qxF "$file" "$scratch/contents" || fail "not in the package: $file"
done
for size in 16 32 48 64 128 256; do
  grep -qxF "./usr/share/icons/hicolor/${size}x$size/apps/zelmorix.png" "$scratch/contents" ||
    fail "no $size pixel icon in the package"
done

dpkg-deb -x "$deb" "$scratch/root"
game=$scratch/root/usr/libexec/zelmorix/zelmorix
echo "--- hardening"
# Position independence, the stack protector, read-only relocations and
# immediate binding, as the binary shows them. Control-flow protection
# needs start files that carry it, which Debian 12's C library lacks.
# Fortified calls show only where a call has a buffer of a size known when
# compiling, which the game has none of, so the build log is asked whether
# it compiled with fortify.
# Branch protection is AArch64's (BTI, PAC): Debian 13's hardening-check
# looks for it on every architecture, Debian 12's has no such check.
unchecked=(--nofortify --nocfprotection)
if [[ "$(dpkg --print-architecture)" != arm64 && "$(hardening-check --help 2>&1)" == *--nobranchprotection* ]]; then
  unchecked+=(--nobranchprotection)
fi
hardening-check "${unchecked[@]}" "$game" || fail "hardening-check"
compiles=$(grep -E '^ */usr/bin/c\+\+ .* -c .*/(app|game|menu|objects)/[a-z_]+\.cpp$' "$built.log")
[[ -n "$compiles" ]] || fail "no compile command of the game in the build log"
if grep -v -e '-D_FORTIFY_SOURCE=2' <<<"$compiles"; then
  fail "compiled without -D_FORTIFY_SOURCE=2"
fi

[[ $(ls "$scratch/root/usr/share/games/zelmorix/images" | wc -l) -eq \
   $(cd "$source/images" && ls -1 -- *.bmp *.jpg | wc -l) ]] || fail "pictures missing from the package"
grep -qxF Exec=/usr/games/zelmorix \
    "$scratch/root/usr/share/applications/io.github.zelmorix.zelmorix.desktop" ||
  fail "the desktop entry does not start /usr/games/zelmorix"
run_launcher unpacked "$scratch/elsewhere" "$scratch/root/usr/games/zelmorix"
echo "PASS"
