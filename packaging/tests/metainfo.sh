#!/usr/bin/env bash
# appstreamcli accepts the AppStream metainfo without a single remark,
# pedantic ones included; the metainfo launches the desktop entry that is
# installed beside it, provides the command the package installs, and its
# screenshots are committed beside it under the names their addresses end
# in; its release is the project's version. Its developer is given as
# AppStream 1.0 has it (Debian 13), which AppStream 0.16 (Debian 12) does
# not know yet: there, that tag must be its one remark, and the file with
# the older developer_name in its place must draw none.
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

# validate FILE: appstreamcli's remarks on FILE, one per line.
validate() {
  local report
  report=$(appstreamcli validate --no-net --pedantic --no-color "$1" 2>&1) ||
    { echo "$report" >&2; fail "rejected: $1"; }
  echo "$report" >&2
  grep -E '^[EWIP]: ' <<<"$report" || true
}
remarks=$(validate "$metainfo")
if dpkg --compare-versions "$(dpkg-query -W -f='${Version}' appstream)" lt 1.0; then
  [[ "$remarks" == "I: $id:"*": unknown-tag developer" ]] || fail "appstreamcli has remarks: $remarks"
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  sed -e '/<developer id=/,/<\/developer>/{ /<\/\{0,1\}developer[ >]/d; s/<name/<developer_name/; s#</name>#</developer_name>#; }' \
    "$metainfo" >"$scratch/$id.metainfo.xml"
  grep -q "<developer_name>" "$scratch/$id.metainfo.xml" || fail "no developer name to give the older form"
  remarks=$(validate "$scratch/$id.metainfo.xml")
fi
[[ -z "$remarks" ]] || fail "appstreamcli has remarks: $remarks"

# The fields the checks below read, one per line.
value() { xmllint --xpath "$1" "$metainfo"; }
[[ "$(value 'string(/component/id)')" == "$id" ]] || fail "the id is not $id"
launchable=$(value 'string(/component/launchable[@type="desktop-id"])')
[[ -f "$packaging/$launchable.in" ]] || fail "no desktop entry $launchable beside the metainfo"
[[ "$(value 'string(/component/provides/binary)')" == zelmorix ]] || fail "provides no binary zelmorix"
[[ -n "$(value 'string(/component/developer/@id)')" && -n "$(value 'string(/component/developer/name)')" ]] ||
  fail "no developer with an id and a name"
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
