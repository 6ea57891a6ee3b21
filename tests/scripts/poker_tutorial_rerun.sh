#!/bin/sh
# Plays the one-hand poker tutorial, then starts the app again on the same data folder and plays
# it once more: poker_tutorial_rerun.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session poker_tutorial.txt --seed 7 >/dev/null
session poker_tutorial_rerun.txt --seed 7
