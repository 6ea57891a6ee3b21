#!/bin/sh
# A new player's first start without the terms popup, accepting the tutorial with a double tap;
# the onboarding steps arrive in order and the tutorial is accepted once:
# first_session_no_terms.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session first_session_no_terms.txt --seed 7 >/dev/null
steps="$(grep -o '"step_name","kind":"text","value":"[a-z_]*"' "$data/analytics/mobile_analytics.jsonl" |
  sed 's/.*"value":"//; s/"$//' | grep -E '^(open_[a-z]+_dialog|[a-z]+_dialog_on_[a-z]+|new_player_offer_dialog_open)$' |
  tr '\n' ' ')"
expected="open_welcome_dialog welcome_dialog_on_close open_tutorial_dialog tutorial_dialog_on_allow "
if [ "$steps" != "$expected" ]; then
  echo "onboarding steps: '$steps', expected '$expected'" >&2
  exit 1
fi
