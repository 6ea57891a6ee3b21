#!/bin/sh
# Plays every poker screen in the window at phone, landscape, tablet and small and large desktop
# shapes on a virtual display; the script's checktexts fails on any text that leaves its box or
# prints over another. Screenshots of each shape land in OUT_DIR/<shape>/.
# A FIRST_SCRIPT runs headless before it in the same data folder (an earlier start of the app).
# LAYOUT_SHAPES names other shapes to play, LAYOUT_SEED another seed than 7.
# usage: run_layout_test.sh APP SCRIPT ASSET_DIR OUT_DIR [FIRST_SCRIPT]
set -eu
app=$1 script=$2 assets=$3 out=$4 first=${5:-}
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed (scripts/setup.sh installs the xvfb package)"
  exit 77
fi
rm -rf "$out"
status=0
seed=${LAYOUT_SEED:-7}
for shape in ${LAYOUT_SHAPES:-720x1280 1280x720 tablet 480x640 1920x1080}; do
  mkdir -p "$out/$shape/data"
  if [ "$shape" = tablet ]; then size="--tablet"; else size="--size $shape"; fi
  if [ -n "$first" ] && ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" TRESMONTE_ASSET_DIR="$assets" \
       TRESMONTE_DATA_DIR="$out/$shape/data" "$app" --headless --seed "$seed" --script "$first" > /dev/null; then
    echo "FAIL at $shape: the first start"
    status=1
    continue
  fi
  # A display large enough that no shape is scaled down to fit it.
  if ! (cd "$out/$shape" &&
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy TRESMONTE_ASSET_DIR="$assets" TRESMONTE_DATA_DIR="$out/$shape/data" \
        xvfb-run -a -s "-screen 0 2400x2400x24" "$app" --seed "$seed" $size --script "$script" > dumps.txt); then
    echo "FAIL at $shape"
    status=1
  fi
done
exit $status
