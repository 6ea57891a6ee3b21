#!/bin/sh
# Three starts on one data folder with the same remote publication: the first session shows
# nothing, the second shows it once, the third has seen it: announcements_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
for run in first second third; do
  cat "$here/announcements_start.txt" "$here/announcements_$run.txt" > "$data/$run.txt"
  "$app" --headless --seed 7 --script "$data/$run.txt"
done
