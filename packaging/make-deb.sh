#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree in OUTDIR, with
# dpkg-buildpackage -us -uc -b. dpkg-buildpackage writes the package and its
# .buildinfo and .changes beside the tree it builds, so the copy keeps them
# in OUTDIR rather than in the folder that holds the working tree, and keeps
# the build's own files (obj-*, debian/zelmorix) out of the working tree.
# Any further arguments go to dpkg-buildpackage.
# Use: make-deb.sh OUTDIR [DPKG-BUILDPACKAGE-OPTION...]
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 OUTDIR [dpkg-buildpackage option...]" >&2; exit 2; }
source=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
version=$(cd "$source" && dpkg-parsechangelog -S Version)
tree=$out/zelmorix-$version

rm -rf "$tree"
mkdir "$tree"
# Everything but version control, build folders (where the tests write) and
# the output folder itself.
excludes=(--exclude-vcs --exclude='./build*' --exclude='./obj-*' --exclude=__pycache__)
case $out/ in
  "$source"/*) excludes+=(--exclude="./${out#"$source"/}") ;;
esac
tar -C "$source" "${excludes[@]}" -cf - . | tar -C "$tree" -xf -

(cd "$tree" && dpkg-buildpackage -us -uc -b "$@")
rm -rf "$tree"
echo "The package: $(ls "$out"/zelmorix_"$version"_*.deb)"
