#!/bin/sh
# Plays the start-up and twenty rounds, then reads what each analytics service received from
# the journals in the data folder; a second start forwards a crash report left in the store:
# analytics_rounds.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session analytics_rounds.txt --seed 7 >/dev/null
python3 - "$data/analytics" <<'PY'
import json, sys
folder = sys.argv[1]
def rows(service):
    with open(f"{folder}/{service}.jsonl") as f:
        return [json.loads(line) for line in f]
def value(row, name):
    return next(p["value"] for p in row["parameters"] if p["name"] == name)
mobile, social, engine = rows("mobile_analytics"), rows("social"), rows("engine_analytics")
steps = [value(r, "step_number") for r in mobile if r["event"] == "startup_step"]
assert steps and steps == list(range(1, len(steps) + 1)), steps
social_steps = [value(r, "Step Number") for r in social if r["event"] == "Startup Step"]
assert social_steps and social_steps == sorted(social_steps) and len(set(social_steps)) == len(social_steps), social_steps
assert social_steps[-1] == steps[-1], (social_steps[-1], steps[-1])
games = [r for r in mobile if r["event"] == "game_data"]
assert len(games) == 1, games
assert value(games[0], "game_count") == 20 and value(games[0], "game_name") == "SinglePlay", games[0]
assert [p["kind"] for p in games[0]["parameters"] if p["name"] == "total_bet"] == ["long"], games[0]
assert len([r for r in social if r["event"] == "Game Data"]) == 1
engine_games = [r for r in engine if r["event"] == "game_data"]
assert len(engine_games) == 1 and value(engine_games[0], "hands") == "1", engine_games
PY
# A crash report kept from an earlier run reaches the services once at the next start.
mkdir -p "$data/crash_reports"
printf 'time 1700000000\nFatal signal 11 (SIGSEGV)\nframe 0\n' > "$data/crash_reports/crash_1700000000_1.txt"
session analytics_restart.txt >/dev/null
[ -z "$(ls -A "$data/crash_reports")" ]
[ "$(grep -c '"event":"crash"' "$data/analytics/mobile_analytics.jsonl")" -eq 1 ]
