#!/bin/sh
# Plays the seeded rounds, then starts the app again on the same data folder:
# single_play_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session single_play.txt --seed 7 >/dev/null
session single_play_restart.txt
