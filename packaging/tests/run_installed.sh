# Shared by the packaging tests (sourced): starts an installed launcher on
# SDL's dummy driver from a working directory without pictures, lets the menu
# run, closes the game with SIGTERM (SDL turns it into a quit request) and
# checks what it printed.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run_launcher LABEL WORKDIR COMMAND...: COMMAND runs in WORKDIR; its output
# goes to $scratch/LABEL.out.
run_launcher() {
  local label=$1 workdir=$2
  shift 2
  local out=$scratch/$label.out err=$scratch/$label.err
  (cd "$workdir" && SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} exec "$@" >"$out" 2>"$err") &
  local pid=$!

  # The start-up banner comes once SDL runs and the menu is built; only then
  # does SIGTERM reach the game as a quit request rather than killing a shell.
  local tries=0
  until grep -qx -- '....... Bon Jeu .......' "$out" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null; then
      cat "$out" "$err" >&2
      fail "$label: the game ended before its start-up banner"
    fi
    tries=$((tries + 1))
    [[ $tries -lt 300 ]] || { kill -KILL "$pid"; fail "$label: no start-up banner within 30 s"; }
    sleep 0.1
  done
  # About a second of the menu loop, drawing with the pictures it loaded.
  sleep 1
  kill -TERM "$pid"

  tries=0
  while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    [[ $tries -lt 100 ]] || { kill -KILL "$pid"; fail "$label: still running 10 s after SIGTERM"; }
    sleep 0.1
  done
  local status=0
  wait "$pid" || status=$?

  echo "--- $label: output"
  cat "$out"
  [[ $status -eq 0 ]] || fail "$label: exit status $status"
  if grep -n -e "Pbm dans le chargement d'image" -e "Probleme dans SubMenu pour charger l'image" \
      -e "Problème" "$out"; then
    fail "$label: a picture was missing or could not be drawn"
  fi
  [[ "$(tail -n 1 "$out")" == "....... Fin du Jeu ......." ]] ||
    fail "$label: the output does not end with the closing banner"
  if [[ -s "$err" ]]; then
    cat "$err" >&2
    fail "$label: the launcher or the game wrote to standard error"
  fi
}
