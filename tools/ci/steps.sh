# shellcheck shell=bash
# Sourced by .ci/run: CI's steps, each timed, some of them side by side.
#   step NAME COMMAND...    runs COMMAND now; its output goes straight out
#   start NAME COMMAND...   starts COMMAND beside what follows; its output
#                           waits in $CI_LOGS/NAME.log
#   finish NAME...          waits for started steps and shows their output
#   report_times            how long each step took, in the order they ended
# A step that fails stops CI with the step's status, after the output of
# the steps still running beside it, so that no failure goes unshown.
CI_LOGS=${CI_LOGS:-$PWD/build/ci}
mkdir -p "$CI_LOGS"
: >"$CI_LOGS/times"
declare -A ci_pid ci_begin

# ci_took NAME SECONDS-TAKEN REMARK
ci_took() {
  printf '%-14s %5d s  %s\n' "$1" "$2" "$3" >>"$CI_LOGS/times"
}

step() {
  local name=$1 begin=$SECONDS status=0
  shift
  echo "=== $name: $*"
  "$@" || status=$?
  if [[ $status -ne 0 ]]; then
    ci_took "$name" $((SECONDS - begin)) "failed ($status)"
    ci_fail "$name" "$status"
  fi
  ci_took "$name" $((SECONDS - begin)) ""
}

start() {
  local name=$1
  shift
  echo "=== $name (beside what follows): $*"
  ci_begin[$name]=$SECONDS
  # The step notes when it ended: finish may come to it much later.
  (
    status=0
    "$@" || status=$?
    echo "$SECONDS" >"$CI_LOGS/$name.end"
    exit "$status"
  ) >"$CI_LOGS/$name.log" 2>&1 &
  ci_pid[$name]=$!
}

finish() {
  local name status
  for name in "$@"; do
    status=0
    wait "${ci_pid[$name]}" || status=$?
    echo "=== $name, started beside the steps above:"
    cat "$CI_LOGS/$name.log"
    unset "ci_pid[$name]"
    local took=$(($(cat "$CI_LOGS/$name.end" 2>/dev/null || echo "$SECONDS") - ci_begin[$name]))
    if [[ $status -ne 0 ]]; then
      ci_took "$name" "$took" "failed ($status), beside others"
      ci_fail "$name" "$status"
    fi
    ci_took "$name" "$took" "beside others, waited for until $SECONDS s"
  done
}

ci_fail() {
  echo "=== CI failed in $1 (status $2)" >&2
  local name
  for name in "${!ci_pid[@]}"; do
    wait "${ci_pid[$name]}" || true
    echo "=== $name, started beside the step that failed:" >&2
    cat "$CI_LOGS/$name.log" >&2
  done
  report_times >&2
  exit "$2"
}

report_times() {
  echo "=== time taken, $(nproc) cores:"
  cat "$CI_LOGS/times"
  printf '%-14s %5d s\n' total "$SECONDS"
  # The shell's builtin: its second line is what the steps' processes used.
  builtin times >"$CI_LOGS/cpu"
  echo "processor time of the steps (user, system): $(tail -n 1 "$CI_LOGS/cpu")"
}
