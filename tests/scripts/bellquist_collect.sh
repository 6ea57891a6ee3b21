#!/bin/sh
# Starts on a save whose card A is complete and collects it: bellquist_collect.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
# The save file: the JSON's length in 7-bit groups, low group first, then the JSON.
json='{"unlocked":[1,1,1,1,1,1,1,1,1,1,1,1,1],"gamesPlayedAfterFirst4KCardOne":5,"totalGamesPlayedCardOne":4,"averageDenominationOne":"0.25"}'
printf '\207\001%s' "$json" > "$data/BellquistSaveDataNew"
session bellquist_collect.txt
grep -q '"unlocked":\[0,0,0,0,0,0,0,0,0,0,0,0,0\]' "$data/BellquistSaveDataNew"
