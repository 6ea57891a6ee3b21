#!/bin/sh
# Plays the keno script, then starts the app again on the same data folder:
# classic_keno_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session classic_keno.txt --seed 7 >/dev/null
grep -q '"_cardData"' "$data/KenoGamePicks/ClassicKeno.json" || { echo "no picks file" >&2; exit 1; }
session classic_keno_restart.txt --seed 7
