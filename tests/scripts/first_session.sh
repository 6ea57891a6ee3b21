#!/bin/sh
# A new player's first start, then a second start on the same data folder:
# first_session.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session first_session.txt --seed 7 >/dev/null
session first_session_second_start.txt --seed 7
