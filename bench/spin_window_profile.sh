#!/bin/sh
# The window's CPU time per frame on the reel game while its reels spin, on a virtual display
# with SDL's software renderer. usage: bench/spin_window_profile.sh APP [RUNS]
set -eu
app=$1 runs=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
i=0
while [ "$i" -lt "$runs" ]; do
  rm -rf "$data/run" && mkdir -p "$data/run"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy TRESMONTE_ASSET_DIR="$here/../assets" TRESMONTE_DATA_DIR="$data/run" \
    xvfb-run -a -s "-screen 0 1024x1400x24" "$app" --seed 7 --script "$here/spin_window_profile.txt" --profile \
    2> "$data/stderr" | grep '^profile: main thread\|drawn frames' || true
  grep 'script failed' "$data/stderr" || true
  i=$((i + 1))
done
