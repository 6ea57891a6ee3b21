#!/bin/sh
# Plays four_card_ambrel_keno.txt, then reads the logged keno games from the journal in the data
# folder: the bonus game logs the bet it was paid with (6), not the bet every card leaves it with.
# four_card_ambrel_keno.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/four_card_ambrel_keno.txt"
python3 - "$data/analytics/mobile_analytics.jsonl" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    rows = [json.loads(line) for line in f]
games = [{p["name"]: p["value"] for p in r["parameters"]} for r in rows if r["event"] == "keno_game_data"]
logged = [(g["total_bet"], g["total_win"]) for g in games]
assert logged == [(6, 664), (12, 6)], logged
PY
