#!/bin/sh
# Plays the extra-ball keno script, then starts the app again on the same data folder:
# ondrith_keno_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session ondrith_keno.txt --seed 7 >/dev/null
grep -q '"_cardData"' "$data/KenoGamePicks/Ondrith.json" || { echo "no picks file" >&2; exit 1; }
session ondrith_keno_restart.txt --seed 7
