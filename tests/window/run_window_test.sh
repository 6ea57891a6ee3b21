#!/bin/sh
# Plays the poker screen in a real window on a virtual display and checks its pixels.
# usage: run_window_test.sh APP CHECKER SCRIPT ASSET_DIR OUT_DIR
set -eu
app=$1 checker=$2 script=$3 assets=$4 out=$5
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed (scripts/setup.sh installs the xvfb package)"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
# A display tall enough for the whole 720 x 1280 phone shape. The X libraries keep allocations
# past exit, which the leak checker of sanitised builds would count against the app.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy TRESMONTE_ASSET_DIR="$assets" TRESMONTE_DATA_DIR="$out/data" \
  xvfb-run -a -s "-screen 0 1024x1400x24" "$app" --seed 7 --script "$script" --profile > dumps.jsonl
grep '^profile:' dumps.jsonl || true
"$checker" "$assets" dumps.jsonl before_deal.png held.png after_draw.png
