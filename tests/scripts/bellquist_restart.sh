#!/bin/sh
# Marks a square in a seeded game, then starts the app again on the same data folder:
# bellquist_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 286 --script "$here/bellquist.txt" >/dev/null
grep -q '"unlocked":\[0,0,0,0,0,0,0,0,1,0,0,0,0\]' "$data/BellquistSaveDataNew"
"$app" --headless --script "$here/bellquist_restart.txt"
grep -q '"unlocked":\[0,0,0,0,0,0,0,0,0,0,0,0,0\]' "$data/BellquistSaveDataNew"
