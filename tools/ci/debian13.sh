#!/usr/bin/env bash
# Debian 13 (trixie), the current stable release, on every CI run. In a root
# made with debootstrap from the archive this machine installs from: the
# set-up script installs what playing needs, apt the package's Build-Depends;
# the package is built there as make deb builds it, which builds the game and
# its tests and runs the unit and trace tests; the reliability tests run from
# that same build; then the package is installed into a clean Debian 13 root
# and the game checked there (on_clean_copy.sh).
# The clean root is kept in CACHE_DIR as the packaging tests keep Debian 12's
# (clean_root.sh), the build root with the set-up's packages beside it.
# Use: debian13.sh CACHE_DIR
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
cache=$(cd "$1" && pwd)
release=trixie
fail() {
  echo "FAIL: Debian 13: $*" >&2
  exit 1
}
# Each part says when it starts, in seconds since the script did.
part() { echo "--- Debian 13, ${SECONDS} s: $*"; }
[[ $(id -u) -eq 0 ]] || fail "debootstrap, chroot and mounts need root"

part "the clean root"
base=$(bash "$source/packaging/tests/clean_root.sh" "$release" "$cache")
root=$cache/$release-build
archives=$cache/$release-archives
mkdir -p "$archives/partial"

# As root in the build root, with /proc, pseudo-terminals of its own (the
# tests open some) and the shared download cache mounted for this command
# alone.
in_root() {
  unshare --mount --pid --fork --mount-proc="$root/proc" bash -c '
    mount --bind "$1" "$2/var/cache/apt/archives"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$2/dev/pts"
    mount --bind "$2/dev/pts/ptmx" "$2/dev/ptmx"
    exec chroot "$2" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
      bash -c "$3"' _ "$archives" "$root" "$1"
}

if [[ ! -d "$root" ]]; then
  rm -rf "$root.new"
  cp -a "$base" "$root.new"
  mv "$root.new" "$root"
fi
# The working tree as make deb copies it: no version control, no build folders.
rm -rf "$root/src"
mkdir "$root/src"
tar -C "$source" --exclude-vcs --exclude='./build*' --exclude='./obj-*' --exclude=__pycache__ \
  -cf - . | tar -C "$root/src" -xf -
# What playing needs, by the set-up script; what building the package
# needs, by its Build-Depends; the X server and the screenshot tool of the
# reliability tests' read-back; the art generator, whose pictures must come
# out byte for byte the committed ones with this release's Pillow too. The
# rest of the tests' set-up (linters, desktop tools, the end-to-end tests'
# tools) has no part here and would bring half as many packages again.
part "set-up"
in_root 'cd /src && { bash setup.sh play &&
  apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends "$@"; } &&
  apt_get build-dep ./ && apt_get install xvfb xauth xfonts-base imagemagick \
    python3-pil fonts-dejavu-core fonts-dejavu-extra; } >/tmp/setup.log 2>&1' ||
  { in_root 'tail -n 40 /tmp/setup.log'; fail "the set-up"; }
in_root 'echo "$(dpkg-query -W | wc -l) packages installed"'

# The package's own build of the game and the tests, kept after the
# package is made (make-deb.sh would delete it) for the reliability tests.
part "the package, built with its unit and trace tests"
rm -f "$root"/zelmorix_* "$root"/zelmorix-dbgsym_*
in_root 'cd /src && dpkg-buildpackage -us -uc -b >/tmp/package.log 2>&1' ||
  { in_root 'tail -n 60 /tmp/package.log'; fail "the package did not build"; }
in_root 'grep -E "tests passed" /tmp/package.log' || true
part "the reliability tests and the art check"
in_root 'cd /src/obj-* && ctest -L "reliability|art" -j "$(nproc)" --output-on-failure' ||
  fail "reliability tests or the art check"

part "the package installed into a clean root"
debs=("$root"/zelmorix_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one zelmorix .deb, found: ${debs[*]}"
bash "$source/packaging/tests/on_clean_copy.sh" "$base" "$archives" "${debs[0]}" ||
  fail "the installed game"
rm -f "$root"/zelmorix_* "$root"/zelmorix-dbgsym_*
part "PASS"
