#!/bin/sh
# Plays the seeded rounds, then starts the app again on the same data folder:
# single_play_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/single_play.txt" >/dev/null
"$app" --headless --script "$here/single_play_restart.txt"
