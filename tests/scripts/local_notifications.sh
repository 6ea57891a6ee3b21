#!/bin/sh
# A reminder shown and clicked while the app runs, then what analytics received:
# local_notifications.sh APP DIR
# The click is a warm start from the notification: one click event for the first re-engagement
# reminder, and the session's origin becomes the notification.
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session local_notifications.txt --seed 7 >/dev/null
python3 - "$data/analytics/mobile_analytics.jsonl" <<'PY'
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1])]
clicks = [{p["name"]: p["value"] for p in r["parameters"]} for r in rows if r["event"] == "local_notification_click"]
assert clicks == [{"notification_name": "86000", "notification_type": "Reengagement", "cold_startup": "False"}], clicks
origins = [r["value"] for r in rows if r["event"] == "set_user_property" and r["name"] == "session_origin"]
assert origins and origins[-1] == "LocalNotification", origins
PY
