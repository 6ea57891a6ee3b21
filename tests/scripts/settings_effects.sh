#!/bin/sh
# The options of the poker app and of the keno app, each offering only the choices its screens
# follow: settings_effects.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session settings_effects.txt --seed 7
rm -rf "$2"
mkdir -p "$2"
session settings_effects_keno.txt --app-config Keno --seed 7
