#!/bin/sh
# The admin dialog on a fresh data folder, then a second start on the same folder:
# dev_tools_admin.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session dev_tools_admin.txt --seed 7
session dev_tools_admin_restart.txt
