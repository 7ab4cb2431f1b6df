#!/usr/bin/env bash
# Ctrl-C stops the soak player: started for far more passes than it can
# play here, it gets SIGINT once its first progress line is out, and must
# end within a few seconds with status 130, the passes it played and its
# whole report.
#   bash soak_interrupt.sh <path-to-zelmorix-soak> <source-dir>
set -uo pipefail
soak=$1
source_dir=$2
log=$(mktemp)
trap 'rm -f "$log"; [[ -n "${pid:-}" ]] && kill -KILL "$pid" 2>/dev/null' EXIT

fail() {
  echo "FAIL: $*"
  sed 's/^/  | /' "$log"
  exit 1
}

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
  local tries=$1
  shift
  while ((tries-- > 0)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Job control gives the player a process group of its own, as a terminal's
# foreground job has, and keeps SIGINT from being ignored in the background.
set -m
"$soak" --passes 100000000 --seed 7 --dir "$source_dir" --report-every 500 2>"$log" &
pid=$!
wait_for 600 grep -q '^500 passes' "$log" || fail "no progress line"
kill -INT "$pid"
wait_for 100 bash -c "! kill -0 $pid 2>/dev/null" || fail "still playing 10 s after SIGINT"
wait "$pid"
code=$?
pid=
((code == 130)) || fail "exit status $code, not 130"
line=$(grep '^interrupted by Ctrl-C after ' "$log") || fail "no line saying how far it got"
played=$(sed -E 's/^interrupted by Ctrl-C after ([0-9]+) of 100000000 passes$/\1/' <<<"$line")
[[ "$played" =~ ^[0-9]+$ ]] && ((played >= 500 && played < 100000000)) || fail "bad count: $line"
grep -q "^passes $played, games " "$log" || fail "the report does not count the same $played passes"
grep -q '^levels entered:' "$log" && grep -q ' us per pass$' "$log" || fail "the report is cut short"
echo "PASS: stopped by SIGINT after $played passes, with its report"
