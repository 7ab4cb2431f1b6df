#!/usr/bin/env bash
# The package built afresh into OUTDIR as make deb builds it, its unit and
# trace tests run on the way, the build's output in OUTDIR.log; with
# nocheck, built without the tests. The packaging tests share one package
# made the first way (debian_package.sh, reproducible_package.sh,
# clean_debian.sh); the reproducibility test makes a second the other way.
# Use: build_package.sh SOURCE_DIR OUTDIR [nocheck]
set -euo pipefail
source=$1
out=$2
options=()
if [[ "${3:-}" == nocheck ]]; then
  export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
  options=(-Pnocheck)
fi
rm -rf "$out"
mkdir -p "$out"
bash "$source/packaging/make-deb.sh" "$out" "${options[@]}" >"$out.log" 2>&1 ||
  { tail -n 40 "$out.log"; echo "FAIL: the package did not build in $out" >&2; exit 1; }
echo "built: $(cd "$out" && ls -- *.deb)"
