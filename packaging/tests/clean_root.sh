#!/usr/bin/env bash
# A clean Debian root of RELEASE (bookworm, trixie), as debootstrap's
# minbase variant makes it from the archive this machine installs from, with
# its package lists read. It is made once and kept as CACHE_DIR/RELEASE-minbase,
# whose path is printed; callers copy it rather than change it. Two callers
# at once (the packaging tests and CI's Debian 13 step) make it once: the
# second waits for the first.
# Use: clean_root.sh RELEASE CACHE_DIR
set -euo pipefail
release=$1
mkdir -p "$2"
cache=$(cd "$2" && pwd)
base=$cache/$release-minbase
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

exec 9>"$base.lock"
flock 9
if [[ -d "$base" ]]; then
  echo "$base"
  exit 0
fi

# The first archive the machine's apt sources name, deb822 or one-line.
archive() {
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } |
    awk '/^URIs:/ { print $2; exit }'
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\).*/\2/p'
}
uri=$(archive | head -n 1)
[[ -n "$uri" ]] || fail "no archive in /etc/apt/sources.list or /etc/apt/sources.list.d"

rm -rf "$base.new"
debootstrap --variant=minbase "$release" "$base.new" "$uri" >"$base.log" 2>&1 ||
  { tail -n 20 "$base.log" >&2; fail "debootstrap $release $uri failed"; }
# The machine's own release gets the machine's sources, updates and
# security included, as what is built here may need their versions;
# another release keeps the one line debootstrap wrote.
host=$( (. /etc/os-release && echo "${VERSION_CODENAME:-}") || true)
if [[ "$release" == "$host" ]]; then
  rm -f "$base.new/etc/apt/sources.list"
  [[ ! -e /etc/apt/sources.list ]] || cp /etc/apt/sources.list "$base.new/etc/apt/"
  find /etc/apt/sources.list.d -maxdepth 1 \( -name '*.sources' -o -name '*.list' \) \
    -exec cp -t "$base.new/etc/apt/sources.list.d" {} +
fi
cp /etc/resolv.conf "$base.new/etc/resolv.conf"
chroot "$base.new" apt-get update -qq >>"$base.log" 2>&1 ||
  { tail -n 20 "$base.log" >&2; fail "apt-get update in the clean $release root"; }
chroot "$base.new" apt-get clean
mv "$base.new" "$base"
echo "$base"
