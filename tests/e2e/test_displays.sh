#!/usr/bin/env bash
# Displays that do not take the game: one that accepts the connection and
# never answers is said not to answer and the program ends within seconds,
# at once on Ctrl-C or SIGTERM; one with no server and one that refuses the
# game (the wrong XAUTHORITY) are named with the reason.
#   bash test_displays.sh <path-to-zelmorix> <source-dir>
set -uo pipefail

source "$(dirname "$(realpath "$0")")/lib.sh"

if [[ "${1:-}" != --inside ]]; then
  [[ $# -eq 2 ]] || fail "usage: $0 <path-to-zelmorix> <source-dir>"
  enter_xvfb e2e_displays "$1" "$2" "$(realpath "$0")"
fi

# ---- Inside Xvfb, in the repository root ----
program=$2
out=$3
python=/usr/bin/python3
[[ -x $python ]] || python=python3

listener_pid=
cleanup() {
  stop
  [[ -n "$listener_pid" ]] && kill "$listener_pid" 2>/dev/null
}
trap cleanup EXIT

# A display that takes connections and never answers: a TCP socket on the
# port of a free X11 display number, which it prints first, then a line for
# each connection taken and each one closed by the other end.
"$python" -u - >"$out/listener.txt" <<'PYTHON' &
import select, socket
server = None
for number in range(300, 400):
    try:
        server = socket.create_server(("127.0.0.1", 6000 + number))
        break
    except OSError:
        continue
print(number)
clients = []
while True:
    ready, _, _ = select.select([server] + clients, [], [])
    for sock in ready:
        if sock is server:
            clients.append(server.accept()[0])
            print("taken")
        elif not sock.recv(4096):
            clients.remove(sock)
            sock.close()
            print("closed")
PYTHON
listener_pid=$!
wait_for 50 grep -q . "$out/listener.txt" || fail "the silent display did not start"
silent="127.0.0.1:$(head -n 1 "$out/listener.txt")"

# The program on a display, with no driver asked for and no Wayland; what
# follows are env's options, then variables (NAME=VALUE).
start_on() {
  local display=$1 log=$2 options=() variables=()
  shift 2
  for word in "$@"; do
    if [[ $word == -* ]]; then options+=("$word"); else variables+=("$word"); fi
  done
  env "${options[@]}" -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR \
    DISPLAY="$display" "${variables[@]}" \
    "$program" >"$out/$log.txt" 2>"$out/$log-errors.txt" &
  pid=$!
}
count() { grep -c "^$1\$" "$out/listener.txt"; }
reached() { (($(count "$1") >= $2)); }
said() { grep -qxF "$1" "$out/$2.txt" || fail "$2: not said '$1' but: $(cat "$out/$2.txt")"; }

# ---- A display that never answers: said so, ended within seconds ----
start_on "$silent" silent
await_end 100 || fail "the program still waits on a display that never answers"
[[ $code -eq 0 ]] || fail "exit code $code on a silent display"
said "Impossible d'ouvrir l'écran : l'affichage X11 $silent ne répond pas" silent

# ---- Ctrl-C and SIGTERM end the wait at once, the probe with it ----
# A job started with & ignores SIGINT unless told otherwise; a terminal's
# Ctrl-C reaches a game in the foreground, which does not.
for signal in INT TERM; do
  wait_for 50 reached closed "$(count taken)" || fail "a connection before SIG$signal stayed open"
  taken=$(count taken)
  start_on "$silent" "silent-$signal" --default-signal=INT
  wait_for 50 reached taken $((taken + 1)) || fail "SIG$signal: the program did not reach the display"
  kill -"$signal" "$pid"
  await_end 10 || fail "SIG$signal did not end the program at once"
  wait_for 10 reached closed $((taken + 1)) || fail "SIG$signal: the connection stayed open"
done

# ---- No server at the display ----
kill "$listener_pid" && wait "$listener_pid" 2>/dev/null
listener_pid=
start_on "$silent" none
await_end 100 || fail "the program did not end with no server at the display"
said "Impossible d'ouvrir l'écran : aucun serveur X11 n'écoute à l'affichage $silent (DISPLAY)" none

# ---- A server that refuses the game: the wrong XAUTHORITY ----
start_on "$DISPLAY" refused XAUTHORITY=/nonexistent
await_end 100 || fail "the program did not end on a refusing display"
said "Impossible d'ouvrir l'écran : l'affichage X11 $DISPLAY refuse la connexion (le jeu n'y est pas autorisé : vérifiez XAUTHORITY)" refused

echo "PASS: a silent display given up, Ctrl-C and SIGTERM at once, no server and a refusal named"
