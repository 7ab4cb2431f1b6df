#!/usr/bin/env bash
# desktop-file-validate accepts the desktop entry without a single remark,
# and the entry starts the launcher on the PATH under the icon's name.
# Use: desktop_entry.sh ENTRY
set -euo pipefail
entry=$1
report=$(desktop-file-validate "$entry" 2>&1) || { echo "$report"; echo "FAIL: rejected"; exit 1; }
if [[ -n "$report" ]]; then
  echo "$report"
  echo "FAIL: desktop-file-validate has remarks"
  exit 1
fi
for line in Exec=zelmorix Icon=zelmorix 'Categories=Game;ArcadeGame;'; do
  grep -qxF "$line" "$entry" || { echo "FAIL: no line $line"; exit 1; }
done
echo "PASS"
