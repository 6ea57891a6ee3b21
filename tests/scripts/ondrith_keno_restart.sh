#!/bin/sh
# Plays the extra-ball keno script, then starts the app again on the same data folder:
# ondrith_keno_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/ondrith_keno.txt" >/dev/null
grep -q '"_cardData"' "$data/KenoGamePicks/Ondrith.json" || { echo "no picks file" >&2; exit 1; }
"$app" --headless --seed 7 --script "$here/ondrith_keno_restart.txt"
