#!/bin/sh
# A new player's first start, then a second start on the same data folder:
# first_session.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/first_session.txt" >/dev/null
"$app" --headless --seed 7 --script "$here/first_session_second_start.txt"
