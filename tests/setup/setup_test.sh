#!/usr/bin/env bash
# setup.sh against a package system of its own: dpkg-query reads a copy of
# this machine's status file (DPKG_ADMINDIR) edited per case, and apt-get
# an untouched copy with no sources (APT_CONFIG), so that it has nothing to
# fetch and nothing to change; a case may hold apt's frontend lock as
# another apt run does. setup.sh must see a package waiting on triggers as
# installed, wait for a lock that is given up rather than fail on it, and
# name a package that the archives do not have, as such, before asking
# apt-get to install anything.
# Use: setup_test.sh SOURCE_DIR
set -euo pipefail
source=$1
fail() {
  echo "FAIL: $*"
  exit 1
}
# Through sudo the two variables would not reach dpkg-query and apt-get.
[[ $(id -u) -eq 0 ]] || { echo "SKIP: needs root"; exit 77; }
scratch=$(mktemp -d)
holder=
trap 'if [[ -n "$holder" ]]; then kill "$holder" 2>/dev/null || true; fi; rm -rf "$scratch"' EXIT

apt_dir=$scratch/apt
mkdir -p "$apt_dir"/{dpkg/updates,dpkg/info,lists/partial,cache/archives/partial,parts} "$scratch/query"
cp /var/lib/dpkg/status "$apt_dir/dpkg/status"
cat >"$scratch/apt.conf" <<CONF
Dir::State "$apt_dir/";
Dir::State::lists "$apt_dir/lists/";
Dir::State::status "$apt_dir/dpkg/status";
Dir::Cache "$apt_dir/cache/";
Dir::Etc::sourcelist "/dev/null";
Dir::Etc::sourceparts "$apt_dir/parts/";
Dir::Log "$apt_dir/";
CONF

# edit_status CHANGE...: dpkg-query's copy of the status file where each
# CHANGE is PACKAGE=triggers-pending, PACKAGE=triggers-awaited:AWAITED or
# PACKAGE=missing. EDITED=FILE writes the result to FILE instead.
edit_status() {
  python3 - /var/lib/dpkg/status "${EDITED:-$scratch/query/status}" "$@" <<'PY'
import sys
source, target, *changes = sys.argv[1:]
stanzas = open(source, encoding="utf-8").read().strip("\n").split("\n\n")
wanted = dict(change.split("=", 1) for change in changes)
out = []
for stanza in stanzas:
    lines = stanza.split("\n")
    name = lines[0].split(": ", 1)[1]
    change = wanted.pop(name, None)
    if change == "missing":
        continue
    if change:
        state, _, awaited = change.partition(":")
        lines = [l for l in lines if not l.startswith(("Status:", "Triggers-"))]
        lines.insert(1, "Status: install ok " + state)
        lines.append("Triggers-Pending: /usr/share/man" if state == "triggers-pending"
                     else "Triggers-Awaited: " + awaited)
    out.append("\n".join(lines))
if wanted:
    sys.exit("not installed here: " + " ".join(wanted))
open(target, "w", encoding="utf-8").write("\n\n".join(out) + "\n")
PY
}

# hold_lock SECONDS: holds apt's frontend lock as apt itself does (a
# record lock, not flock) for that long, from the background.
hold_lock() {
  python3 -c '
import fcntl, sys, time
lock = open(sys.argv[1], "a+")
fcntl.lockf(lock, fcntl.LOCK_EX)
print("held", flush=True)
time.sleep(float(sys.argv[2]))' "$apt_dir/dpkg/lock-frontend" "$1" >"$scratch/held" &
  holder=$!
  until [[ -s "$scratch/held" ]]; do sleep 0.05; done
}

run_setup() {
  local status=0
  DPKG_ADMINDIR=$scratch/query APT_CONFIG=$scratch/apt.conf \
    bash "$source/setup.sh" test >"$scratch/out" 2>&1 || status=$?
  return $status
}

echo "--- packages waiting on triggers"
edit_status man-db=triggers-pending file=triggers-awaited:man-db
DPKG_ADMINDIR=$scratch/query dpkg-query -W -f='${Package} ${Status}\n' man-db file
run_setup || { cat "$scratch/out"; fail "setup.sh failed"; }
if grep -q "Installing" "$scratch/out"; then
  cat "$scratch/out"
  fail "setup.sh counted a package waiting on triggers as missing"
fi

echo "--- a missing package while another apt run holds the lock for 3 s"
edit_status file=missing
hold_lock 3
start=$(date +%s%N)
run_setup || { cat "$scratch/out"; fail "setup.sh failed on the held lock"; }
waited=$((($(date +%s%N) - start) / 1000000))
cat "$scratch/out"
grep -q "Installing missing packages: file" "$scratch/out" || fail "file was not asked for"
[[ $waited -ge 2000 ]] || fail "apt-get did not wait for the lock (${waited} ms)"
echo "waited ${waited} ms"

# Unknown to apt as well (no sources, and gone from its status file): what a
# release without a package of that name looks like to setup.sh.
echo "--- a package the archives do not have"
edit_status file=missing
EDITED=$apt_dir/dpkg/status edit_status file=missing
status=0
run_setup || status=$?
cat "$scratch/out"
[[ $status -ne 0 ]] || fail "setup.sh succeeded without the package"
grep -q "has no package named file in the archives" "$scratch/out" || fail "the unknown package was not named as such"
grep -q "$(. /etc/os-release && echo "$PRETTY_NAME")" "$scratch/out" || fail "the release was not named"
if grep -q "as root\|Unable to locate" "$scratch/out"; then
  fail "setup.sh left it to apt-get or told root to become root"
fi
echo "PASS"
