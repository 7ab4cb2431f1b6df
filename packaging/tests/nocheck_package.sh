#!/usr/bin/env bash
# The package built without its tests into OUTDIR, afresh: the one the
# reproducibility and clean-root tests share, as they only compare and
# install it.
# Use: nocheck_package.sh SOURCE_DIR OUTDIR
set -euo pipefail
source=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
  bash "$source/packaging/make-deb.sh" "$out" -Pnocheck >"$out.log" 2>&1 ||
  { tail -n 40 "$out.log"; echo "FAIL: the package did not build in $out" >&2; exit 1; }
echo "built: $(cd "$out" && ls -- *.deb)"
