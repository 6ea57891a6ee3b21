#!/bin/sh
# A data folder that cannot be written: the stored balance is read, play goes on in memory, the
# player is told, nothing claims a move that failed, and the folder keeps what it held.
# read_only_folder.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
log="$data.log"
rm -rf "$data" "$log"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/single_play.txt" >/dev/null

# Root writes through permission bits, so as root the folder is mounted read-only instead.
if [ "$(id -u)" -ne 0 ]; then
  chmod -R a-w "$data"
  status=0
  "$app" --headless --seed 7 --script "$here/read_only_folder.txt" 2>"$log" || status=$?
  chmod -R u+w "$data"
elif unshare -m true 2>/dev/null; then
  status=0
  unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" && shift && exec "$@"' \
    sh "$data" "$app" --headless --seed 7 --script "$here/read_only_folder.txt" 2>"$log" || status=$?
else
  echo "skipped: no way to make a read-only folder here"
  exit 77
fi
cat "$log"
[ "$status" -eq 0 ] || exit "$status"
grep -q "progress will not be saved" "$log"
if grep -q "moved the unusable file aside" "$log"; then
  echo "the log claims a move that cannot have happened" >&2
  exit 1
fi
"$app" --headless --script "$here/single_play_restart.txt"
