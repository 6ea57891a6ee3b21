#!/bin/sh
# Three starts on one data folder with the same remote publication: the first session shows
# nothing, the second shows it once, the third has seen it: announcements_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
for run in first second third; do
  cat "$here/announcements_start.txt" "$here/announcements_$run.txt" > "$data/$run.txt"
  session "$data/$run.txt" --seed 7
done
