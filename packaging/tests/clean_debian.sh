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
# The clean root is made once with debootstrap from the archive this
# machine's apt sources name, whichever form they take, and kept in
# CACHE_DIR; each state works on a copy of it.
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
# Each state runs in a mount namespace of its own, which a plain chroot
# (whose root is no mount point) cannot make.
if ! why=$(unshare --mount --pid --fork --mount-proc true 2>&1); then
  echo "SKIP: cannot isolate the clean root in a mount namespace here: $why"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$cache/archives/partial"

# This machine's release and the archive it installs from, as apt reads
# its sources (one-line sources.list or deb822 .sources files): the suites
# of that release (its updates and security ones too) and nothing else.
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
[[ -n "$release" ]] || fail "no VERSION_CODENAME in /etc/os-release"
apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
  awk -v release="$release" '$2 == release || index($2, release "-") == 1 { print "deb " $0 }' |
  sort -u >"$scratch/sources.list"
uri=$(awk -v release="$release" '$3 == release { print $2; exit }' "$scratch/sources.list")
[[ -n "$uri" ]] || fail "no archive of $release in this machine's apt sources"
base=$cache/$release-minbase
if [[ ! -d "$base" ]]; then
  rm -rf "$base.new"
  debootstrap --variant=minbase "$release" "$base.new" "$uri" >"$scratch/debootstrap.log" 2>&1 ||
    { tail -n 20 "$scratch/debootstrap.log"; fail "debootstrap failed"; }
  cp "$scratch/sources.list" "$base.new/etc/apt/sources.list"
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
classic=$(chroot "$base" apt-cache policy libsdl1.2debian | awk '$1 == "Candidate:" { print $2 }')
if dpkg --compare-versions "$classic" lt 1.2.64-4; then
  state classic libsdl1.2debian
else
  echo "--- state: classic: none in $release, whose libsdl1.2debian $classic is the layer itself"
fi
state shim libsdl1.2-compat-shim
echo "PASS"
