#!/bin/sh
# A run ends after the daily bonus is paid and before its panel fades out; the next start owes
# no bonus: daily_bonus_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/daily_bonus_first_start.txt" >/dev/null
"$app" --headless --seed 7 --script "$here/daily_bonus_paid.txt"
"$app" --headless --seed 7 --script "$here/daily_bonus_after_kill.txt"
