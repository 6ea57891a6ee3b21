#!/bin/sh
# A start from a shown notification, over two runs on one data folder:
# open_notification.sh APP DIR
# Run 1 lets the first re-engagement reminder fall due and show; run 2 starts with
# --open-notification and its id, a cold start from it: one click event, the session's origin the
# notification.
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
printf '%s\n' 'clock 2026-03-04T09:00:00Z' 'setting TosCurrentVersion text "09-29-2020"' 'load Mother' 'frames 600' \
  'web idle' 'advance 86000' 'frames 1' 'expect NotificationBannerPanel active true' |
  session - --seed 7 >/dev/null 2>"$data/run1"
id=$(sed -n 's/^\[notification\] Notification \([0-9]*\) shown.*/\1/p' "$data/run1" | head -n 1)
[ -n "$id" ] || { echo "run 1 showed no notification:"; cat "$data/run1"; exit 1; }
printf '%s\n' 'clock 2026-03-05T09:00:00Z' 'load Mother' 'frames 600' 'web idle' 'frames 60' |
  session - --seed 7 --open-notification "$id" >/dev/null
python3 - "$data/analytics/mobile_analytics.jsonl" <<'PY'
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1])]
clicks = [{p["name"]: p["value"] for p in r["parameters"]} for r in rows if r["event"] == "local_notification_click"]
assert clicks == [{"notification_name": "86000", "notification_type": "Reengagement", "cold_startup": "True"}], clicks
origins = [r["value"] for r in rows if r["event"] == "set_user_property" and r["name"] == "session_origin"]
assert origins and origins[-1] == "LocalNotification", origins
PY
