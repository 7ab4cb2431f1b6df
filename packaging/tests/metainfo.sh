#!/usr/bin/env bash
# appstreamcli accepts the AppStream metainfo without a single remark,
# pedantic ones included; the metainfo launches the desktop entry that is
# installed beside it, provides the command the package installs, and its
# screenshots are committed beside it under the names their addresses end
# in; its release is the project's version.
# Use: metainfo.sh PACKAGING_DIR VERSION
set -euo pipefail
packaging=$1
version=$2
id=io.github.zelmorix.zelmorix
metainfo=$packaging/$id.metainfo.xml

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) ||
  { echo "$report"; fail "rejected"; }
echo "$report"
grep -qE '^[EWIP]: ' <<<"$report" && fail "appstreamcli has remarks"

# The fields the checks below read, one per line.
value() { xmllint --xpath "$1" "$metainfo"; }
[[ "$(value 'string(/component/id)')" == "$id" ]] || fail "the id is not $id"
launchable=$(value 'string(/component/launchable[@type="desktop-id"])')
[[ -f "$packaging/$launchable.in" ]] || fail "no desktop entry $launchable beside the metainfo"
[[ "$(value 'string(/component/provides/binary)')" == zelmorix ]] || fail "provides no binary zelmorix"
[[ "$(value 'string(/component/releases/release[1]/@version)')" == "$version" ]] ||
  fail "the latest release is not $version"
[[ "$(value 'string(/component/content_rating/@type)')" == oars-1.1 ]] || fail "no OARS 1.1 rating"
for lang in fr; do
  [[ -n "$(value "string(/component/summary[@xml:lang='$lang'])")" ]] || fail "no $lang summary"
done

images=$(value '/component/screenshots/screenshot/image/text()')
[[ -n "$images" ]] || fail "no screenshot"
while read -r url; do
  file=$packaging/screenshots/$(basename "$url")
  [[ "$(identify -format %m "$file" 2>/dev/null)" == PNG ]] || fail "no PNG screenshot at $file for $url"
done <<<"$images"
echo "PASS"
