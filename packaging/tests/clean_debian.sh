#!/usr/bin/env bash
# The built package installed as a user installs it (apt-get install
# ./zelmorix_*.deb) into a clean Debian 12 in three states: no SDL 1.2
# before; the classic SDL 1.2 installed for another program, which must
# stay and keep it; the shim that replaces the classic SDL 1.2 system-wide.
# In each: the running game has the compatibility layer mapped; with no
# display the desktop entry's command, from root's PATH, prints the game's
# message alone and ends with 0; SIGTERM ends a run with 0 and the closing
# banner; a purge leaves no file of the package.
# The clean root is made once with debootstrap from this machine's apt
# sources and kept in CACHE_DIR; each state works on a copy of it.
# Use: clean_debian.sh SOURCE_DIR CACHE_DIR
set -euo pipefail
source=$1
cache=$2
here=$(dirname "$(readlink -f "$0")")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[[ $(id -u) -eq 0 ]] || { echo "SKIP: chroot and mounts need root"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$cache/archives/partial"

# The archive this machine installs from, as its deb822 sources name it.
base=$cache/bookworm-minbase
if [[ ! -d "$base" ]]; then
  uri=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/*.sources)
  [[ -n "$uri" ]] || fail "no URIs in /etc/apt/sources.list.d/*.sources"
  rm -rf "$base.new"
  debootstrap --variant=minbase bookworm "$base.new" "$uri" >"$scratch/debootstrap.log" 2>&1 ||
    { tail -n 20 "$scratch/debootstrap.log"; fail "debootstrap failed"; }
  rm -f "$base.new/etc/apt/sources.list"
  cp /etc/apt/sources.list.d/*.sources "$base.new/etc/apt/sources.list.d/"
  cp /etc/resolv.conf "$base.new/etc/resolv.conf"
  chroot "$base.new" apt-get update -qq || fail "apt-get update in the clean root"
  chroot "$base.new" apt-get clean
  mv "$base.new" "$base"
fi

echo "--- building the package"
DEB_BUILD_OPTIONS=nocheck bash "$source/packaging/make-deb.sh" "$scratch/out" \
  >"$scratch/build.log" 2>&1 || { tail -n 40 "$scratch/build.log"; fail "the package did not build"; }
debs=("$scratch"/out/zelmorix_*.deb)
[[ ${#debs[@]} -eq 1 ]] || fail "expected one zelmorix .deb, found: ${debs[*]}"

# state NAME PACKAGES-INSTALLED-BEFORE...
state() {
  local name=$1
  shift
  echo "--- state: $name"
  local root=$scratch/root-$name
  cp -a "$base" "$root"
  cp "${debs[0]}" "$root/tmp/zelmorix.deb"
  cp "$here/in_clean_root.sh" "$root/tmp/"
  # A mount namespace of its own: /proc and the shared download cache go
  # away with it, whatever happens.
  unshare --mount --pid --fork --mount-proc="$root/proc" bash -c '
    mount --bind "$1" "$2/var/cache/apt/archives"
    root=$2
    shift 2
    exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
      bash /tmp/in_clean_root.sh "$@"' _ "$cache/archives" "$root" "$@" || fail "$name: see above"
  rm -rf "$root"
}

state none
state classic libsdl1.2debian
state shim libsdl1.2-compat-shim
echo "PASS"
