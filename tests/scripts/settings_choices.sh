#!/bin/sh
# The options changed in one run and found in the next: settings_choices.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session settings_choices.txt --seed 7
session settings_choices_restart.txt --seed 7
