#!/bin/sh
# Plays the next-hand multiplier game, then starts the app again on the same data folder:
# varnel_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session varnel_restart_first.txt --seed 30 >/dev/null
session varnel_restart_second.txt --seed 5
