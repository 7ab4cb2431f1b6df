#!/usr/bin/env bash
# On a copy of the clean root BASE: installs PACKAGES, then the game's
# package DEB, as a user installs it, and checks the installed game
# (in_clean_root.sh); the copy is deleted afterwards. Downloads are kept in
# ARCHIVES, shared by the copies.
# Use: on_clean_copy.sh BASE ARCHIVES DEB [PACKAGE...]
set -euo pipefail
base=$1
archives=$2
deb=$3
shift 3
here=$(dirname "$(readlink -f "$0")")
mkdir -p "$archives/partial"
root=$(mktemp -d "${base%/*}/copy.XXXXXX")
trap 'rm -rf "$root"' EXIT
cp -a "$base/." "$root"
cp "$deb" "$root/tmp/zelmorix.deb"
cp "$here/in_clean_root.sh" "$root/tmp/"
# A mount namespace of its own: /proc and the shared download cache go
# away with it, whatever happens.
unshare --mount --pid --fork --mount-proc="$root/proc" bash -c '
  mount --bind "$1" "$2/var/cache/apt/archives"
  root=$2
  shift 2
  exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    bash /tmp/in_clean_root.sh "$@"' _ "$archives" "$root" "$@"
