#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR: the files land where the menus,
# the manual and the launcher expect them, and the launcher starts the game
# with every picture found, from elsewhere, staged, then moved and reached
# through a symbolic link on the PATH.
# Use: installed_game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
here=$(dirname "$(readlink -f "$0")")
. "$here/run_installed.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/elsewhere"

DESTDIR=$scratch/stage cmake --install "$build" --prefix /usr/local >/dev/null
prefix=$scratch/stage/usr/local

for file in bin/zelmorix share/applications/io.github.zelmorix.zelmorix.desktop \
    share/metainfo/io.github.zelmorix.zelmorix.metainfo.xml share/man/man6/zelmorix.6.gz; do
  [[ -f "$prefix/$file" ]] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256; do
  [[ -f "$prefix/share/icons/hicolor/${size}x$size/apps/zelmorix.png" ]] || fail "no $size pixel icon"
done
[[ -x "$prefix/bin/zelmorix" ]] || fail "the launcher is not executable"
head -n 1 "$prefix/bin/zelmorix" | grep -qx '#!/bin/sh' || fail "the launcher is not a sh script"

# Each icon has the size of the theme folder it lies in.
for icon in "$prefix"/share/icons/hicolor/*/apps/zelmorix.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  [[ "$(identify -format '%wx%h' "$icon")" == "$size" ]] || fail "icon of the wrong size: $icon"
done

# The menus' sizes are drawn for their size, pixel by pixel: a handful of
# flat colours, where a drawing reduced to them blurs into hundreds.
for size in 16 32; do
  colours=$(identify -format %k "$prefix/share/icons/hicolor/${size}x$size/apps/zelmorix.png")
  [[ $colours -le 16 ]] || fail "the $size pixel icon has $colours colours: a reduced drawing"
done

# Every picture of the source tree, and nothing else, is installed.
expected=$(cd "$source/images" && ls -1 -- *.bmp *.jpg)
installed=$(cd "$prefix/share/zelmorix/images" && ls -1)
diff <(echo "$expected") <(echo "$installed") || fail "installed pictures differ from images/"

run_launcher staged "$scratch/elsewhere" "$prefix/bin/zelmorix"

# The whole tree moved away, the launcher reached by a link from the PATH.
mv "$prefix" "$scratch/moved"
mkdir "$scratch/links"
ln -s "$scratch/moved/bin/zelmorix" "$scratch/links/zelmorix"
PATH=$scratch/links:$PATH run_launcher moved "$scratch/elsewhere" zelmorix

# A launcher without its data folder says so instead of starting the game
# where no picture can be found.
rm -rf "$scratch/moved/share/zelmorix"
status=0
(cd "$scratch/elsewhere" && "$scratch/moved/bin/zelmorix") >"$scratch/nodata.out" 2>&1 || status=$?
[[ $status -ne 0 ]] || fail "the launcher succeeded without its data folder"
grep -q "data folder" "$scratch/nodata.out" || fail "no message about the missing data folder"
echo "PASS"
