#!/bin/sh
# One game-server session across three starts of a guest on one data folder:
# game_server_restart.sh WEB_FAKE GAME_SERVER_FAKE APP DIR
# Run 1 creates the guest account and keeps its tokens and id in the secure file; run 2 reuses
# them without a login; run 3, its clock past the session's expiry, refreshes once.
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
web_fake_start "$web_fake" "$here/web/online.json" "$web"
game_server_fake_start "$game_fake" "$here/gameserver/guest.json" "$game"

# Terms accepted earlier, so the lobby is free; each start runs until the web is quiet.
start() {
  printf '%s\n' 'setting TosCurrentVersion text "09-29-2020"' "$@" 'load Mother' 'frames 120' 'web idle' 'frames 120' |
    "$app" --headless --seed 7 --script - >/dev/null
}
# The session's own requests: the contest controller asks for contests and awards at each start.
requests() { tail -n +2 "$game/log" | grep "/v2/account/" || true; }

start
[ "$(requests)" = "POST /v2/account/authenticate/custom?create=true 200" ] ||
  { echo "run 1 should create the guest account once:"; requests; exit 1; }
for key in nakama_auth_token nakama_refresh_token nakama_anon_user; do
  grep -q "\"$key\"" "$data/secure_store.json" || { echo "$key is not in the secure file"; exit 1; }
done
if grep -rl "nakama_" "$data" | grep -v secure_store.json; then echo "a game-server secret left the secure file"; exit 1; fi

start
[ "$(requests | wc -l)" -eq 1 ] || { echo "run 2 should reuse the stored session:"; requests; exit 1; }

start "clock $(date -u -d "@$(( $(date -u -d "${TRESMONTE_CLOCK:-now}" +%s) + 7200 ))" +%Y-%m-%dT%H:%M:%SZ)"
[ "$(requests | sed -n 2p)" = "POST /v2/account/session/refresh 200" ] && [ "$(requests | wc -l)" -eq 2 ] ||
  { echo "run 3 should refresh the expired session once:"; requests; exit 1; }

game_server_fake_stop "$game"
web_fake_stop "$web"
