#!/usr/bin/env bash
# The built package installed as a user installs it (apt-get install
# ./zelmorix_*.deb) into a clean root of this machine's Debian release in
# three states: no SDL 1.2 before; the classic SDL 1.2 installed for another
# program, which must stay and keep it (where the release still has it:
# Debian 13 gave its name to the layer); the shim that replaces the classic
# SDL 1.2 system-wide.
# In each: the running game has the compatibility layer mapped; with no
# display the desktop entry's command, from root's PATH, prints the game's
# message alone and ends with 0; SIGTERM ends a run with 0 and the closing
# banner; a purge leaves no file of the package.
# The package is the one the packaging tests share, built into BUILT_DIR
# (build_package.sh). The clean root is made once with
# debootstrap from the archive this machine's apt sources name, whichever
# form they take, and kept in CACHE_DIR (clean_root.sh); each state works on
# a copy of it.
# Use: clean_debian.sh BUILT_DIR CACHE_DIR
set -euo pipefail
built=$1
cache=$2
here=$(dirname "$(readlink -f "$0")")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[[ $(id -u) -eq 0 ]] || { echo "SKIP: chroot and mounts need root"; exit 77; }
# Each state runs in a mount namespace of its own, which a plain chroot
# (whose root is no mount point) cannot make.
if ! why=$(unshare --mount --pid --fork --mount-proc true 2>&1); then
  echo "SKIP: cannot isolate the clean root in a mount namespace here: $why"
  exit 77
fi

release=$(. /etc/os-release && echo "$VERSION_CODENAME")
[[ -n "$release" ]] || fail "no VERSION_CODENAME in /etc/os-release"
base=$(bash "$here/clean_root.sh" "$release" "$cache") || fail "no clean $release root"

debs=("$built"/zelmorix_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one zelmorix .deb in $built, found: ${debs[*]}"

# state NAME PACKAGES-INSTALLED-BEFORE...
state() {
  local name=$1
  shift
  echo "--- state: $name"
  bash "$here/on_clean_copy.sh" "$base" "$cache/archives" "${debs[0]}" "$@" || fail "$name: see above"
}

state none
classic=$(chroot "$base" apt-cache policy libsdl1.2debian | awk '$1 == "Candidate:" { print $2 }')
if dpkg --compare-versions "$classic" lt 1.2.64-4; then
  state classic libsdl1.2debian
else
  echo "--- state: classic: none in $release, whose libsdl1.2debian $classic is the layer itself"
fi
state shim libsdl1.2-compat-shim
echo "PASS"
