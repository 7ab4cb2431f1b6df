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

# The archive this machine installs from, as apt reads its sources
# (one-line sources.list or deb822 .sources files). A root of the machine's
# own release gets the suites of that release (its updates and security
# ones too) and nothing else, as what is built here may need their
# versions; another release keeps the one line debootstrap writes.
host=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n "$host" ]] || fail "no VERSION_CODENAME in /etc/os-release"
# shellcheck disable=SC2016 # apt's own fields, not the shell's
apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
  awk -v release="$host" '$2 == release || index($2, release "-") == 1 { print "deb " $0 }' |
  sort -u >"$base.sources"
uri=$(awk -v release="$host" '$3 == release { print $2; exit }' "$base.sources")
[[ -n "$uri" ]] || fail "no archive of $host in this machine's apt sources"

rm -rf "$base.new"
debootstrap --variant=minbase "$release" "$base.new" "$uri" >"$base.log" 2>&1 ||
  { tail -n 20 "$base.log" >&2; fail "debootstrap $release $uri failed"; }
[[ "$release" != "$host" ]] || cp "$base.sources" "$base.new/etc/apt/sources.list"
rm -f "$base.sources"
cp /etc/resolv.conf "$base.new/etc/resolv.conf"
chroot "$base.new" apt-get update -qq >>"$base.log" 2>&1 ||
  { tail -n 20 "$base.log" >&2; fail "apt-get update in the clean $release root"; }
chroot "$base.new" apt-get clean
mv "$base.new" "$base"
echo "$base"
