# Sourced by the scripts that run the app against the fakes (tests/fakes).
# fake_start FAKE SCENARIO WORK LINES FD: starts a fake program on its scenario with its log in
# WORK/log; it is ready once it has printed its LINES header lines. The fake serves while file
# descriptor FD holds its input pipe open. fake_stop WORK LINES FD: closes it, lets the fake print
# the rest and end, and leaves the requests it received in WORK/requests.
fake_start() {
  rm -f "$3/in"
  mkfifo "$3/in"
  # The fake opens its log only once the pipe has a writer: make it first, so reading it never races.
  : >"$3/log"
  "$1" "$2" <"$3/in" >"$3/log" 2>"$3/err" &
  eval "fake_pid_$5=\$!"
  eval "exec $5>\"\$3/in\""
  tries=0
  while [ "$(wc -l <"$3/log")" -lt "$4" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 1000 ] || ! eval "kill -0 \"\$fake_pid_$5\"" 2>/dev/null; then
      echo "the fake $1 did not start" >&2
      cat "$3/err" >&2
      exit 1
    fi
    sleep 0.01
  done
}
fake_stop() {
  eval "exec $3>&-"
  eval "wait \"\$fake_pid_$3\"" || true
  tail -n +"$(($2 + 1))" "$1/log" >"$1/requests"
}
# The web service: its origin and CA file on the first two lines; the app reads both from the
# environment.
web_fake_start() {
  fake_start "$1" "$2" "$3" 2 3
  TRESMONTE_WEB_URL=$(sed -n 1p "$3/log")
  TRESMONTE_WEB_CA=$(sed -n 2p "$3/log")
  export TRESMONTE_WEB_URL TRESMONTE_WEB_CA
}
web_fake_stop() { fake_stop "$1" 2 3; }
# The game server: its origin on the first line.
game_server_fake_start() {
  fake_start "$1" "$2" "$3" 1 4
  TRESMONTE_GAME_SERVER_URL=$(sed -n 1p "$3/log")
  export TRESMONTE_GAME_SERVER_URL
}
game_server_fake_stop() { fake_stop "$1" 1 4; }
