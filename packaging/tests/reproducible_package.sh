#!/usr/bin/env bash
# Two builds of the same tree, side by side in folders of different names,
# give byte-identical packages: the time stamps come from the changelog and
# the build path is kept out of the binaries. Built without the tests, which
# the package does not hold, to halve the time.
# Use: reproducible_package.sh SOURCE_DIR
set -euo pipefail
source=$1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

build() {
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
    bash "$source/packaging/make-deb.sh" "$1" -Pnocheck >"$1.log" 2>&1 ||
    { tail -n 40 "$1.log"; fail "the build in $1 failed"; }
}
build "$scratch/first" &
first=$!
build "$scratch/second-build" &
second=$!
wait "$first" || fail "the first build failed"
wait "$second" || fail "the second build failed"

count=0
for deb in "$scratch"/first/*.deb; do
  name=$(basename "$deb")
  [[ -f "$scratch/second-build/$name" ]] || fail "$name was built only once"
  cmp "$deb" "$scratch/second-build/$name" || fail "$name differs between the builds"
  echo "identical: $name"
  count=$((count + 1))
done
[[ $count -ge 1 ]] || fail "no package built"
echo "PASS"
