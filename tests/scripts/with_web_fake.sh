#!/bin/sh
# Runs a command against the fake web service:
#   with_web_fake.sh FAKE SCENARIO.json EXPECTED CMD...
# The command sees TRESMONTE_WEB_URL and TRESMONTE_WEB_CA. EXPECTED lists every request the fake
# must have received, in order, one "METHOD PATH[?QUERY] [BODY]" a line; "-" leaves them unchecked.
set -eu
fake="$1"
scenario="$2"
expected="$3"
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/in"
# The fake opens its log only once the pipe has a writer: make it first, so reading it never races.
: >"$work/log"
"$fake" "$scenario" <"$work/in" >"$work/log" 2>"$work/err" &
pid=$!
# Holding the pipe open keeps the fake serving; closing it lets the fake print the rest and end.
exec 3>"$work/in"
tries=0
while [ "$(wc -l <"$work/log")" -lt 2 ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 1000 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "with_web_fake: the fake did not start" >&2
    cat "$work/err" >&2
    exit 1
  fi
  sleep 0.01
done
TRESMONTE_WEB_URL=$(sed -n 1p "$work/log")
TRESMONTE_WEB_CA=$(sed -n 2p "$work/log")
export TRESMONTE_WEB_URL TRESMONTE_WEB_CA
status=0
"$@" || status=$?
exec 3>&-
wait "$pid" || true
tail -n +3 "$work/log" >"$work/requests"
if [ "$status" -eq 0 ] && [ "$expected" != "-" ]; then
  if ! diff -u "$expected" "$work/requests"; then
    echo "with_web_fake: the requests differ from $expected" >&2
    status=1
  fi
fi
exit "$status"
