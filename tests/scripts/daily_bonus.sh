#!/bin/sh
# A first start, then a start with a daily bonus due, then one more start that day:
# daily_bonus.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session daily_bonus_first_start.txt --seed 7 >/dev/null
session daily_bonus.txt --seed 7
session daily_bonus_same_day.txt --seed 7
