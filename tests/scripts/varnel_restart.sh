#!/bin/sh
# Plays the next-hand multiplier game, then starts the app again on the same data folder:
# varnel_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 30 --script "$here/varnel_restart_first.txt" >/dev/null
"$app" --headless --seed 5 --script "$here/varnel_restart_second.txt"
