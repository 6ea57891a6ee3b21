#!/bin/sh
# Chooses the reel game's bets, then starts the app twice more on the same data folder:
# spin_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 3 --script "$here/spin_choices.txt" >/dev/null
"$app" --headless --seed 3 --script "$here/spin_restart.txt" >/dev/null
"$app" --headless --seed 3 --script "$here/spin_max_restart.txt"
