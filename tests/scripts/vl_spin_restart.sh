#!/bin/sh
# Plays the Varnel reel script, then starts the app again on the same data folder:
# vl_spin_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session vl_spin.txt --seed 4 >/dev/null
session vl_spin_restart.txt --seed 8
