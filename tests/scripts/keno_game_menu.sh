#!/bin/sh
# The keno app started twice on one data folder: keno_game_menu.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --app-config Keno --headless --seed 7 --script "$here/keno_game_menu.txt"
"$app" --app-config Keno --headless --seed 7 --script "$here/keno_game_menu_restart.txt"
