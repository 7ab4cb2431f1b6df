#!/usr/bin/env bash
# Two builds of the same tree, in folders of different names, give
# byte-identical packages: the time stamps come from the changelog and the
# build path is kept out of the binaries. The first is the package the
# packaging tests share, built as make deb builds it (build_package.sh, in
# FIRST_DIR); this test makes the second without the tests, which the
# package does not hold, so that building them changes nothing in it.
# Use: reproducible_package.sh SOURCE_DIR FIRST_DIR
set -euo pipefail
source=$1
first=$2
here=$(dirname "$(readlink -f "$0")")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
bash "$here/build_package.sh" "$source" "$scratch/second-build" nocheck

count=0
for deb in "$first"/*.deb; do
  [[ -f "$deb" ]] || continue
  name=$(basename "$deb")
  [[ -f "$scratch/second-build/$name" ]] || fail "$name was built only once"
  cmp "$deb" "$scratch/second-build/$name" || fail "$name differs between the builds"
  echo "identical: $name"
  count=$((count + 1))
done
[[ $count -ge 1 ]] || fail "no package built in $first"
echo "PASS"
