#!/bin/sh
# A settings file damaged, emptied or deleted between starts comes back from its last good copy
# (taken at each start, after each purchase and at each close), and the player is told; with
# the copy damaged too the player starts afresh and is told that as well; an emptied file and no
# copy, as a first start killed before its first write leaves, is a quiet fresh start.
# damaged_settings.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data" "$data.script" "$data.log"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/single_play.txt" >/dev/null
"$app" --headless --script "$here/single_play_restart.txt" >/dev/null

# The balance the second start opened with, as its script expects it.
balance=$(sed -n 's/^expect CreditsText text "\([0-9]*\)"$/\1/p' "$here/single_play_restart.txt" | head -n 1)
cat >"$data.script" <<END
load Poker_SinglePlay
frames 5
expect CreditsText text "$balance"
expect StorageNoticeText text "THE SAVED DATA WAS LOST OR DAMAGED: PROGRESS WAS RECOVERED FROM A SAVED COPY"
END

restored() {
  "$app" --headless --script "$data.script" 2>"$data.log"
  grep -q "restored .* from the last good copy" "$data.log"
}

head -c 8192 /dev/zero | tr '\0' 'z' >"$data/settings.db"
restored
: >"$data/settings.db"
restored
rm "$data/settings.db"
restored
grep -q "is missing" "$data.log"

# The file and its copy both damaged: a fresh start, said on screen.
head -c 8192 /dev/zero | tr '\0' 'z' >"$data/settings.db"
head -c 8192 /dev/zero | tr '\0' 'y' >"$data/settings.db.last-good"
cat >"$data.script" <<END
load Poker_SinglePlay
frames 5
expect CreditsText text "1000"
expect StorageNoticeText text "THE SAVED DATA WAS DAMAGED AND COULD NOT BE RECOVERED: PLAY STARTS AFRESH"
END
"$app" --headless --script "$data.script" 2>"$data.log"
grep -q "no usable copy" "$data.log"

: >"$data/settings.db"
rm "$data/settings.db.last-good"
"$app" --headless --script "$here/damaged_settings_fresh.txt" >/dev/null
