#!/usr/bin/env bash
# The manual page, as installed, renders without a warning from man or groff
# and has the name line that whatis and apropos read.
# Use: manual_page.sh PAGE
set -euo pipefail
page=$1
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [[ -n "$warnings" ]]; then
  echo "$warnings"
  echo "FAIL: warnings while rendering $page"
  exit 1
fi
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
for heading in NAME SYNOPSIS DESCRIPTION CONTROLS FILES; do
  grep -qx "$heading" <<<"$text" || { echo "FAIL: no section $heading"; exit 1; }
done
whatis=$(lexgrog "$page") || { echo "FAIL: lexgrog finds no name line"; exit 1; }
grep -q 'zelmorix - ' <<<"$whatis" || { echo "$whatis"; echo "FAIL: bad name line"; exit 1; }
echo "PASS"
