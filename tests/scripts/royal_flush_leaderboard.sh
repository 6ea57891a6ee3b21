#!/bin/sh
# A Facebook player's royal flush on the game server's board:
# royal_flush_leaderboard.sh WEB_FAKE GAME_SERVER_FAKE APP DIR
# The script deals it on the clock set to 2026-06-01 12:00 UTC and reads the board back; the record's
# score is the moment of the win in UTC ticks.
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
game_server_fake_start "$game_fake" "$here/gameserver/guest.json" "$game"

"$app" --headless --seed 7 --script "$here/royal_flush_leaderboard.txt" >"$data/out" ||
  { cat "$data/out"; exit 1; }
game_server_fake_stop "$game"
web_fake_stop "$web"

records=$(grep '^royal-flush record:' "$data/out") || { echo "no record was read back"; cat "$data/out"; exit 1; }
[ "$(printf '%s\n' "$records" | wc -l)" -eq 1 ] || { echo "one record expected:"; printf '%s\n' "$records"; exit 1; }
metadata='{"displayName":"Ann B.","familyType":"JacksBetter","game":"SinglePlay","royalFlushScore":"$4,000.00"}'
[ "${records#*metadata }" = "$metadata" ] || { echo "unexpected metadata: $records"; exit 1; }
case "$records" in *" subscore 1 metadata "*) ;; *) echo "subscore 1 expected: $records"; exit 1 ;; esac
score=${records#royal-flush record: score }
score=${score%% *}
# Ticks are 100 ns steps since 0001-01-01; 2026-06-01T12:00:00Z is 1780315200 Unix seconds.
start=$(( (1780315200 + 62135596800) * 10000000 ))
[ "$score" = "$start" ] ||
  { echo "the score $score is not the win's UTC ticks $start"; exit 1; }
[ "$(grep -c '^POST /v2/leaderboard/ombrisk_royal_flush 200' "$game/requests")" -eq 1 ] ||
  { echo "one record write expected:"; cat "$game/requests"; exit 1; }
