# Sourced by the scripts that run the app against the fake web service.
# web_fake_start FAKE SCENARIO WORK: starts the fake on the scenario, its log in WORK/log, and
# exports TRESMONTE_WEB_URL and TRESMONTE_WEB_CA. web_fake_stop WORK: lets the fake print the rest
# and end, and leaves the requests it received in WORK/requests.
web_fake_start() {
  rm -f "$3/in"
  mkfifo "$3/in"
  # The fake opens its log only once the pipe has a writer: make it first, so reading it never races.
  : >"$3/log"
  "$1" "$2" <"$3/in" >"$3/log" 2>"$3/err" &
  web_fake_pid=$!
  # Holding the pipe open keeps the fake serving; closing it lets the fake print the rest and end.
  exec 3>"$3/in"
  tries=0
  while [ "$(wc -l <"$3/log")" -lt 2 ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 1000 ] || ! kill -0 "$web_fake_pid" 2>/dev/null; then
      echo "the fake web service did not start" >&2
      cat "$3/err" >&2
      exit 1
    fi
    sleep 0.01
  done
  TRESMONTE_WEB_URL=$(sed -n 1p "$3/log")
  TRESMONTE_WEB_CA=$(sed -n 2p "$3/log")
  export TRESMONTE_WEB_URL TRESMONTE_WEB_CA
}
web_fake_stop() {
  exec 3>&-
  wait "$web_fake_pid" || true
  tail -n +3 "$1/log" >"$1/requests"
}
