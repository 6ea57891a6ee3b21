#!/bin/sh
# The daily-activity ping against the fake web service: daily_activity.sh FAKE APP DIR
# A signed-in player pings once a local day: a second start the same day sends none, a start past
# local midnight one more; after a failed ping the next start pings again; a guest never pings.
set -eu
fake="$1"
app="$2"
data="$3"
here="$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# serve SCENARIO: starts the fake; finish: stops it and leaves its requests in $work/requests.
. "$here/web_fake_lib.sh"
. "$here/sessions.sh"
serve() { web_fake_start "$fake" "$1" "$work"; }
finish() { web_fake_stop "$work"; }
# expect_pings N WHAT: the fake saw N pings, each within its route's rules.
expect_pings() {
  count=$(grep -c '^POST /kw_api/active_today/' "$work/requests" || true)
  if [ "$count" -ne "$1" ] || grep -q 'active_today.*FAULT' "$work/requests"; then
    echo "daily_activity: $2: $count pings, wanted $1" >&2
    cat "$work/requests" >&2
    exit 1
  fi
}
# start LINES: one start of the app on the data folder, the lines first, until the web is idle.
start() {
  { printf '%s\n' "$1"; printf '%s\n' 'load Mother' 'frames 600' 'web idle'; } |
    session - --seed 7 >/dev/null
}
# fresh [signed-in]: an empty data folder; a signed-in player has a login token in the secure store
# (and the account id that the start's lines store in the record).
fresh() {
  sessions "$app" "$data"
  if [ "${1:-}" = signed-in ]; then
    (umask 077 && printf '{"logintoken": "daily-token"}' >"$data/secure_store.json")
  fi
}
export TRESMONTE_UTC_OFFSET=+00:00
signed_in='setting user_id text "daily-player"
setting user_state text "{\"kwid\": 4242, \"credits\": 1000, \"level\": 1}"'

fresh signed-in
serve "$here/web/daily_activity_ok.json"
start "$signed_in
clock 2026-03-04T15:00:00Z"
start 'clock 2026-03-04T23:30:00Z'
start 'clock 2026-03-05T00:30:00Z'
finish
expect_pings 2 "two local days"

fresh signed-in
serve "$here/web/daily_activity_fail.json"
start "$signed_in
clock 2026-03-04T15:00:00Z"
start 'clock 2026-03-04T16:00:00Z'
finish
expect_pings 2 "a failed ping is tried again"
serve "$here/web/daily_activity_ok.json"
start 'clock 2026-03-04T17:00:00Z'
start 'clock 2026-03-04T18:00:00Z'
finish
expect_pings 1 "accepted after the failures"

fresh
serve "$here/web/daily_activity_ok.json"
start 'clock 2026-03-04T15:00:00Z'
finish
expect_pings 0 "a guest"
