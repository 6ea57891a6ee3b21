#!/bin/sh
# The profile's games page of a signed-in player against the fake web service:
# profile_games.sh FAKE APP DIR. The page asks for the player's statistics once, with the account
# id and token, and shows those of the selected sibling app; the token never reaches the log.
set -eu
fake="$1"
here="$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$here/web_fake_lib.sh"
. "$here/sessions.sh"

sessions "$2" "$3"
export TRESMONTE_UTC_OFFSET=+00:00
(umask 077 && printf '{"logintoken": "games-token"}' >"$data/secure_store.json")
web_fake_start "$fake" "$here/web/profile_games.json" "$work"
session - --seed 7 >"$work/out" 2>&1 <<'SCRIPT' || { cat "$work/out" >&2; exit 1; }
setting user_id text "games-player"
setting user_state text "{\"kwid\": 4242, \"credits\": 1000, \"level\": 1}"
setting TosCurrentVersion text "09-29-2020"
clock 2026-03-04T15:00:00Z
remote profile_dialog_version V3
remote cross_promo_profile "[{\"Name\":\"Keno\",\"Active\":true},{\"Name\":\"Spin\",\"Active\":true}]"
load Mother
web idle
frames 700
dialog Friends
frames 30
click TabGames
frames 10
web idle
frames 30
expect GamesLoading active false
expect GamesBody active true
expect GameKeno/SelectedTab active true
expect GameLevelValue text "12"
expect GameBiggestWinValue text "$1,234.50"
expect GameLastPlayedValue text "2 Days Ago"
expect GameFavouriteValue text "Yes"
expect GameRoyalFlushes active false
expect GameStats active true
expect GameLoginMessage active false
expect GameOpenButton/Label text "Download Game"
click GameSpin
frames 3
expect GameKeno/SelectedTab active false
expect GameSpin/SelectedTab active true
expect GameLevelValue text "3"
expect GameLastPlayedValue text "Today"
expect GameFavouriteValue text "No"
expect GameRoyalFlushesValue text "0"
expect GameRoyalFlushes active true
SCRIPT
web_fake_stop "$work"
count=$(grep -c '^POST /kw_api/users/details_multi/' "$work/requests" || true)
if [ "$count" -ne 1 ] || grep -q 'details_multi.*FAULT' "$work/requests"; then
  echo "profile_games: $count statistics requests, wanted 1 within the route's rules" >&2
  cat "$work/requests" >&2
  exit 1
fi
if grep -q 'games-token' "$work/out"; then
  echo "profile_games: the token reached the log" >&2
  exit 1
fi
