#!/bin/sh
# The window's CPU time of the hundred-hand game's payout frame, the frame that begins the
# roll-up, at normal speed and in turbo, on a virtual display with SDL's software renderer.
# usage: bench/hundred_window_profile.sh APP [RUNS]
set -eu
app=$1 runs=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for speed in normal turbo; do
  level=0
  [ "$speed" = turbo ] && level=3
  i=0
  while [ "$i" -lt "$runs" ]; do
    rm -rf "$data/run" && mkdir -p "$data/run"
    { echo "setting PokerSpeed $level"; cat "$here/hundred_window_profile.txt"; } > "$data/script"
    echo "$speed, run $((i + 1)):"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy TRESMONTE_ASSET_DIR="$here/../assets" TRESMONTE_DATA_DIR="$data/run" \
      xvfb-run -a -s "-screen 0 1024x1400x24" "$app" --seed 7 --script "$data/script" --profile \
      2> "$data/stderr" | grep '^profile: main thread, ' || true
    grep 'script failed' "$data/stderr" || true
    i=$((i + 1))
  done
done
