#!/bin/sh
# The autoplay report: printed, and the same for the same seed.
set -eu
app=$1
first=$("$app" --headless --autoplay F0SF0 --hands 5 --games 2000 --seed 1)
second=$("$app" --headless --autoplay F0SF0 --hands 5 --games 2000 --seed 1)
echo "$first"
[ "$first" = "$second" ] || { echo "the same seed printed different reports" >&2; exit 1; }
echo "$first" | grep -q "^total bet: 10000$" || { echo "total bet is not 2000 games x 5 hands" >&2; exit 1; }
if "$app" --headless --autoplay F999 --games 1 >/dev/null 2>&1; then
  echo "an unknown family was accepted" >&2
  exit 1
fi
