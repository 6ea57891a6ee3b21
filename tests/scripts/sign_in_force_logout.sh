#!/bin/sh
# A signed-in player's start that the service ends with a forced sign-out:
#   sign_in_force_logout.sh APP DIR (run by with_web_fake.sh)
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/sign_in_seed.txt" >/dev/null
printf '{"logintoken":"tok-1"}' >"$data/secure_store.json"
chmod 600 "$data/secure_store.json"
dialogs=$("$app" --headless --seed 7 --script "$here/sign_in_force_logout.txt")
for title in "SIGN OUT SUCCESSFUL" "Your login has expired"; do
  echo "$dialogs" | grep -q "\"text\":\"$title\"" || { echo "no dialog titled '$title'"; exit 1; }
done
# The token is gone and no password was ever stored.
grep -q '"logintoken":""' "$data/secure_store.json" || { echo "the login token is still stored"; exit 1; }
