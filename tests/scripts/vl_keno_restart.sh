#!/bin/sh
# Plays the Varnel keno script, then starts the app again on the same data folder:
# vl_keno_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/vl_keno.txt" >/dev/null
for card in 0 1 2 3; do
  [ -s "$data/FourCardVLKenoMultipliers_$card" ] || { echo "no multiplier file for card $card" >&2; exit 1; }
done
"$app" --headless --seed 7 --script "$here/vl_keno_restart.txt"
