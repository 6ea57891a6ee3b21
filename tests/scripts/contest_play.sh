#!/bin/sh
# A Facebook player's tournament played from the lobby, against both fakes:
# contest_play.sh WEB_FAKE GAME_SERVER_FAKE APP DIR
# The script claims the older award (as the guest, over the menu that opens at start; the
# Facebook account's own coins and the first sign-in's 5000 follow the sign-in), starts the
# contest and plays its five hands; here the game server must have received one claim and one
# score, the sum of the hands' wins.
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
trap 'rm -rf "$web" "$game"' EXIT
. "$here/web_fake_lib.sh"
web_fake_start "$web_fake" "$here/web/facebook_player.json" "$web"
game_server_fake_start "$game_fake" "$here/gameserver/contest.json" "$game"

"$app" --headless --seed 7 --script "$here/contest_play.txt" >"$data/out" || { cat "$data/out"; exit 1; }
game_server_fake_stop "$game"
web_fake_stop "$web"

fail() {
  echo "$1"
  cat "$data/out"
  grep -v '^GET /v2/account ' "$game/requests"
  exit 1
}
# Started: one of the day's three entries taken, five hands to play.
[ "$(sed -n 1p "$data/out")" = "contest current 5 0 0 stored 5 0 0 entries 2 award none coins 10000" ] ||
  fail "the start should take one entry and play five hands:"
# Four hands in: 5 won so far (seed 7); the fifth wins nothing, so the score is 5.
[ "$(sed -n 2p "$data/out")" = "contest current 1 4 5 stored 1 4 5 entries 2 award none coins 10000" ] ||
  fail "four hands should have won 5:"
[ "$(grep -c '^POST /v2/rpc/ombrisk_claim_tournament_prize 200' "$game/requests")" -eq 1 ] ||
  fail "the award should be claimed once:"
[ "$(grep '^POST /v2/rpc/ombrisk_submit_tournament_score' "$game/requests")" = \
  "POST /v2/rpc/ombrisk_submit_tournament_score 200 score=5" ] || fail "one score of 5 should be submitted:"
