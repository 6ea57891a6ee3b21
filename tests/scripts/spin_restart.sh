#!/bin/sh
# Chooses the reel game's bets, then starts the app twice more on the same data folder:
# spin_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session spin_choices.txt --seed 3 >/dev/null
session spin_restart.txt --seed 3 >/dev/null
session spin_max_restart.txt --seed 3
