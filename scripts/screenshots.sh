#!/bin/sh
# Makes docs/screenshots from the app as it is, at a phone's shape (720x1280), landscape
# (1280x720) and a tablet's (--tablet), on a virtual display: a first start (the terms, then the
# game, the welcome), the second start (the daily wheel and the offer after it), the game menus and
# the top bar's drop-down, a poker round and the keno screens on the phone; the start, the game menu
# and a round or the keno screens at the others. A script's leading `# seed: N` and `# args: ...`
# lines give its seed (7 unless given) and further arguments. It replaces the pictures it makes and
# leaves the others there. Run it after a build (scripts/run.sh or scripts/test.sh builds the app);
# it needs Xvfb, which scripts/setup.sh installs.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
app=$root/build/app/tresmonte
scripts=$root/scripts/screenshots
if [ ! -x "$app" ]; then
  echo "screenshots.sh: no $app; build it first (scripts/run.sh)" >&2
  exit 1
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "screenshots.sh: needs xvfb-run (scripts/setup.sh installs it)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for shape in 720x1280 1280x720 tablet; do
  if [ "$shape" = tablet ]; then size="--tablet"; else size="--size $shape"; fi
  out=$root/docs/screenshots/$shape
  mkdir -p "$out" "$work/$shape"
  # The phone shows everything; the other shapes what differs most there.
  case "$shape" in
    720x1280) pictures="first_start second_start lobby keno_lobby poker_round keno ambrel four_card_ambrel four_card_gorrow seasonal_news" ;;
    1280x720) pictures="first_start lobby poker_round" ;;
    *) pictures="first_start lobby keno" ;;
  esac
  for script in $pictures; do
    file=$scripts/$script.txt
    seed=$(sed -n 's/^# seed: *\([0-9][0-9]*\) *$/\1/p' "$file" | head -n 1)
    args=$(sed -n 's/^# args: *//p' "$file" | head -n 1)
    # The starts and rounds follow one another in one data folder; the game menus, the
    # delivery and the season start afresh.
    data=$work/$shape
    case "$script" in lobby|keno_lobby|four_card_gorrow|seasonal_news) data=$work/$shape-$script; mkdir -p "$data" ;; esac
    # A display large enough that no shape is shrunk to fit it.
    (cd "$out" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy TRESMONTE_ASSET_DIR="$root/assets" \
       TRESMONTE_DATA_DIR="$data" xvfb-run -a -s "-screen 0 2400x2400x24" \
       "$app" --seed "${seed:-7}" $size $args --script "$file" > /dev/null)
  done
  echo "docs/screenshots/$shape: made $(echo $pictures | wc -w) scripts' pictures"
done
