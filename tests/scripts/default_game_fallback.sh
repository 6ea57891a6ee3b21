#!/bin/sh
# Stored default games that cannot open in the app that starts: default_game_fallback.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session default_game_fallback_keno.txt --seed 7 --app-config Keno
sessions "$1" "$2"
session default_game_fallback_poker.txt --seed 7
