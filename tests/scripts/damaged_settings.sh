#!/bin/sh
# A settings file damaged or emptied between starts comes back from the copy kept at the last
# start, and the player is told; with neither the file nor a copy the player starts fresh.
# damaged_settings.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data" "$data.script" "$data.log"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/single_play.txt" >/dev/null
# This start keeps the copy that holds the round above.
"$app" --headless --script "$here/single_play_restart.txt" >/dev/null

# The balance the second start opened with, as its script expects it.
balance=$(sed -n 's/^expect CreditsText text "\([0-9]*\)"$/\1/p' "$here/single_play_restart.txt" | head -n 1)
cat >"$data.script" <<END
load Poker_SinglePlay
frames 5
expect CreditsText text "$balance"
expect StorageNoticeText text "THE SAVED DATA WAS DAMAGED: PROGRESS WAS RECOVERED FROM THE LAST START"
END

head -c 8192 /dev/zero | tr '\0' 'z' >"$data/settings.db"
"$app" --headless --script "$data.script" 2>"$data.log"
grep -q "restored .* from the last good copy" "$data.log"

: >"$data/settings.db"
"$app" --headless --script "$data.script" 2>"$data.log"
grep -q "restored .* from the last good copy" "$data.log"

: >"$data/settings.db"
rm "$data/settings.db.last-good"
"$app" --headless --script "$here/damaged_settings_fresh.txt" >/dev/null
