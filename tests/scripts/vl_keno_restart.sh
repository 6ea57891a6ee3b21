#!/bin/sh
# Plays the Varnel keno script, then starts the app again on the same data folder:
# vl_keno_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session vl_keno.txt --seed 7 >/dev/null
for card in 0 1 2 3; do
  [ -s "$data/FourCardVLKenoMultipliers_$card" ] || { echo "no multiplier file for card $card" >&2; exit 1; }
done
session vl_keno_restart.txt --seed 7
