#!/bin/sh
# The admin dialog on a fresh data folder, then a second start on the same folder:
# dev_tools_admin.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/dev_tools_admin.txt"
"$app" --headless --script "$here/dev_tools_admin_restart.txt"
