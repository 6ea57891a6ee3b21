#!/bin/sh
# Runs a command with TRESMONTE_DATA_DIR set to an emptied folder: fresh_data_dir.sh DIR CMD...
set -eu
data="$1"
shift
rm -rf "$data"
mkdir -p "$data"
TRESMONTE_DATA_DIR="$data" exec "$@"
