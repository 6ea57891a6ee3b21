#!/bin/sh
# A contest session across six starts on one data folder, against both fakes:
# contest_restart.sh WEB_FAKE GAME_SERVER_FAKE APP DIR
# Run 1 claims the older award, starts the contest's screen and pauses after two hands; run 2
# finds no award and resumes the three hands left and the total without taking an entry; run 3
# is killed after a hand; run 4 resumes the hands played and cashes out, submitting the total; a
# day's entries come back only once 24 hours have passed since they were granted. The hands are
# told to the session as the poker screen tells them.
set -eu
web_fake="$1"
game_fake="$2"
app="$3"
data="$4"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
web=$(mktemp -d)
game=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$web" "$game" "$work"' EXIT
. "$here/web_fake_lib.sh"
web_fake_start "$web_fake" "$here/web/online.json" "$web"
# The scenario's tokens last a week: the last two runs' clocks stand a day ahead of the fake's.
game_server_fake_start "$game_fake" "$here/gameserver/contest.json" "$game"
granted=$(date -u -d "${TRESMONTE_CLOCK:-now}" +%s)

fail() {
  echo "$1"
  cat "$work/out" "$work/err" 2>/dev/null
  grep -v connectiontest "$game/log" | tail -5 >&2
  exit 1
}
# Terms accepted earlier; the contest is known once the server answered.
lines() {
  printf '%s\n' 'setting TosCurrentVersion text "09-29-2020"' "$@" 'load Mother' 'frames 120' 'web idle' 'contest wait data'
}
play() { printf '%s\n' 'contest start' 'contest wait playing'; }
run() { "$app" --headless --seed 7 --script - >"$work/out" 2>"$work/err" || fail "the run failed:"; }
shown() { sed -n "${1}p" "$work/out"; }
at() { date -u -d "@$((granted + $1))" +%Y-%m-%dT%H:%M:%SZ; }

{ lines; printf '%s\n' 'contest wait award' 'contest claim' 'contest wait idle'; play
  printf '%s\n' 'contest hand 40' 'contest hand 0' 'contest pause' 'contest show'; } | run
[ "$(shown 1)" = "contest current none stored 3 2 40 entries 2 award none coins 11000" ] ||
  fail "run 1 should claim 10,000 coins, take one entry and pause after two hands:"

{ lines; printf '%s\n' 'contest show'; play; printf '%s\n' 'contest show'; } | run
[ "$(shown 1)" = "contest current none stored 3 2 40 entries 2 award none coins 11000" ] ||
  fail "run 2 should find the paused session and no award left:"
[ "$(shown 2)" = "contest current 3 2 40 stored 3 2 40 entries 2 award none coins 11000" ] ||
  fail "run 2 should resume three hands and the total without taking an entry:"

# Run 3 is killed once a hand has been played: no pause, no shutdown.
rm -f "$work/in"
mkfifo "$work/in"
"$app" --headless --seed 7 --script - <"$work/in" >"$work/out" 2>"$work/err" &
app_pid=$!
exec 5>"$work/in"
{ lines; play; printf '%s\n' 'contest hand 25' 'contest show'; } >&5
tries=0
until grep -q "^contest current 2 3 65 " "$work/out"; do
  tries=$((tries + 1))
  { [ "$tries" -le 600 ] && kill -0 "$app_pid" 2>/dev/null; } || fail "run 3 did not play its hand:"
  sleep 0.1
done
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null || true
exec 5>&-

{ lines; printf '%s\n' 'contest show'; play
  printf '%s\n' 'contest hand 10' 'contest cashout' 'contest wait idle' 'contest show'; } | run
[ "$(shown 1)" = "contest current none stored 2 3 65 entries 2 award none coins 11000" ] ||
  fail "run 4 should find the hand played before the kill:"
[ "$(shown 2)" = "contest current none stored none entries 2 award none coins 11000" ] ||
  fail "run 4 should end the session once the score was taken, without taking an entry:"
[ "$(grep -c "ombrisk_submit_tournament_score" "$game/log")" -eq 1 ] &&
  grep -q "^POST /v2/rpc/ombrisk_submit_tournament_score 200 score=75\$" "$game/log" ||
  { grep rpc "$game/log"; fail "one submission of the total 75 was expected"; }
[ "$(grep -c "ombrisk_claim_tournament_prize 200" "$game/log")" -eq 1 ] || fail "the award should be claimed once"

{ lines "clock $(at $((23 * 3600)))"; printf '%s\n' 'contest show'; } | run
[ "$(shown 1)" = "contest current none stored none entries 2 award none coins 11000" ] ||
  fail "23 hours after the grant no entries come back:"
{ lines "clock $(at $((25 * 3600)))"; printf '%s\n' 'contest show'; } | run
[ "$(shown 1)" = "contest current none stored none entries 3 award none coins 11000" ] ||
  fail "25 hours after the grant the day's 3 entries come back:"

game_server_fake_stop "$game"
web_fake_stop "$web"
