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
. "$(dirname "$0")/web_fake_lib.sh"
web_fake_start "$fake" "$scenario" "$work"
status=0
"$@" || status=$?
web_fake_stop "$work"
if [ "$status" -eq 0 ] && [ "$expected" != "-" ]; then
  if ! diff -u "$expected" "$work/requests"; then
    echo "with_web_fake: the requests differ from $expected" >&2
    status=1
  fi
fi
exit "$status"
