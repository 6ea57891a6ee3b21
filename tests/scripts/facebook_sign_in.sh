#!/bin/sh
# A guest signs in with Facebook from the lobby's sign-in panel, against the fake web service and
# the fake game server: facebook_sign_in.sh WEB_FAKE GAME_FAKE APP DIR NAME
# runs NAME.txt with web/NAME.json, checks the web requests against web/NAME.log and the texts of
# web/NAME.texts in the run's dumps, then what the run left in the secure files.
set -eu
web_fake="$1"
game_fake="$2"
app="$3"
data="$4"
name="$5"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
game=$(mktemp -d)
trap 'rm -rf "$game"' EXIT
. "$here/web_fake_lib.sh"
game_server_fake_start "$game_fake" "$here/gameserver/guest.json" "$game"
dump="$data/dump.txt"
sh "$here/with_web_fake.sh" "$web_fake" "$here/web/$name.json" "$here/web/$name.log" \
  sh -c '"$0" --headless --seed 7 --script "$1" >"$2"' "$app" "$here/$name.txt" "$dump"
game_server_fake_stop "$game"
while IFS= read -r text; do
  grep -qF "\"text\":\"$text\"" "$dump" || { echo "no text \"$text\" in the dump"; exit 1; }
done <"$here/web/$name.texts"
linked() { grep -q "^POST /v2/account/link/facebook?sync=true 200" "$game/requests"; }
held() { grep -q '"facebook":' "$data/secure_store.json"; }
case "$name" in
facebook_sign_in)
  linked || { echo "the Facebook sign-in was not linked to the game server"; exit 1; }
  held || { echo "the Facebook sign-in is not kept"; exit 1; }
  ;;
facebook_sign_in_expired)
  if linked; then echo "a refused sign-in was linked to the game server"; exit 1; fi
  if held; then echo "a refused sign-in is kept"; exit 1; fi
  ;;
esac
# Facebook tokens live in the secure files only.
if grep -rl "desktop-facebook" "$data" | grep -v -e secure_store.json -e facebook_kit.json; then
  echo "a Facebook token left the secure files"
  exit 1
fi
