#!/bin/sh
# Starts the app twice on one data folder: app_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/app_start.txt" >/dev/null
"$app" --headless --seed 7 --script "$here/app_second_start.txt"
