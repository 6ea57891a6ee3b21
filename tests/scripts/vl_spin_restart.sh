#!/bin/sh
# Plays the Varnel reel script, then starts the app again on the same data folder:
# vl_spin_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 4 --script "$here/vl_spin.txt" >/dev/null
"$app" --headless --seed 8 --script "$here/vl_spin_restart.txt"
