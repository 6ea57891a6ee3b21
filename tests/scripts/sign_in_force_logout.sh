#!/bin/sh
# A signed-in player's start that the service ends with a forced sign-out:
#   sign_in_force_logout.sh APP DIR (run by with_web_fake.sh)
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
session sign_in_seed.txt --seed 7 >/dev/null
printf '{"logintoken":"tok-1"}' >"$data/secure_store.json"
chmod 600 "$data/secure_store.json"
dialogs=$(session sign_in_force_logout.txt --seed 7)
for title in "SIGN OUT SUCCESSFUL" "Your login has expired"; do
  echo "$dialogs" | grep -q "\"text\":\"$title\"" || { echo "no dialog titled '$title'"; exit 1; }
done
# The token is gone and no password was ever stored.
grep -q '"logintoken":""' "$data/secure_store.json" || { echo "the login token is still stored"; exit 1; }
