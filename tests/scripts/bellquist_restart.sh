#!/bin/sh
# Marks a square in a seeded game, then starts the app again on the same data folder:
# bellquist_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session bellquist.txt --seed 286 >/dev/null
grep -q '"unlocked":\[0,0,0,0,0,0,0,0,1,0,0,0,0\]' "$data/BellquistSaveDataNew"
session bellquist_restart.txt
grep -q '"unlocked":\[0,0,0,0,0,0,0,0,0,0,0,0,0\]' "$data/BellquistSaveDataNew"
