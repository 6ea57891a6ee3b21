#!/bin/sh
# Starts the app twice on one data folder: app_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session app_start.txt --seed 7 >/dev/null
session app_second_start.txt --seed 7
