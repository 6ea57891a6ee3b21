#!/bin/sh
# A keno player who accepts the tutorial offer and quits in its second game, through four starts on
# one data folder: tutorial_left_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session tutorial_left_first.txt --seed 7 --app-config Keno >/dev/null
session tutorial_left_second.txt --seed 7 --app-config Keno >/dev/null
session tutorial_left_third.txt --seed 7 --app-config Keno
session tutorial_left_fourth.txt --seed 7 --app-config Keno
