#!/bin/sh
# A first start, then a start with a daily bonus due, then one more start that day:
# daily_bonus.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/daily_bonus_first_start.txt" >/dev/null
"$app" --headless --seed 7 --script "$here/daily_bonus.txt"
"$app" --headless --seed 7 --script "$here/daily_bonus_same_day.txt"
