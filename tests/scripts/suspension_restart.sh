#!/bin/sh
# A barred player across starts on one data folder: suspension_restart.sh APP DIR
# Closing the suspended-player dialog ends the app with 0 (the line after the close never runs);
# the flag bars every later start until the remote "unsuspend_list" names the installation, and
# the remote "suspend_list" bars it again.
set -eu
app="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
run() { "$app" --headless --seed 7 --script -; }

barred_and_closed='load Mother
frames 700
expect BannedPlayerDialogTitle text "ACCOUNT SUSPENDED"
click BannedPlayerDialogCloseButton
frames 60
expect TheAppShouldHaveEnded exists true'

printf '%s\n' 'setting user_id text "barred-player"' 'setting suspend 1' 'setting TosCurrentVersion text "09-29-2020"' \
  "$barred_and_closed" | run
echo "$barred_and_closed" | run
# Freed by the remote list: the flag goes, and the lobby stays.
printf '%s\n' 'remote unsuspend_list "[\"barred-player\"]"' 'load Mother' 'seconds 30' \
  'expect BannedPlayerDialog exists false' 'stored suspend none' 'expect GameMenuButton interactable true' | run
# Barred by the remote list, and the flag outlasts the list.
printf '%s\n' 'remote suspend_list "[\"barred-player\"]"' "$barred_and_closed" | run
echo "$barred_and_closed" | run
echo 'stored suspend 1' | run
