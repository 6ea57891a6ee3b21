#!/bin/sh
# A run ends after the daily bonus is paid and before its panel fades out; the next start owes
# no bonus: daily_bonus_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session daily_bonus_first_start.txt --seed 7 >/dev/null
session daily_bonus_paid.txt --seed 7
session daily_bonus_after_kill.txt --seed 7
