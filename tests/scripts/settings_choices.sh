#!/bin/sh
# The options changed in one run and found in the next: settings_choices.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/settings_choices.txt"
"$app" --headless --seed 7 --script "$here/settings_choices_restart.txt"
