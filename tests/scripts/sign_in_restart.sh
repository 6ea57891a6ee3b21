#!/bin/sh
# Three starts of one signed-in player on one data folder: online, with the service down, online
# again. sign_in_restart.sh FAKE APP DIR
set -eu
fake="$1"
app="$2"
data="$3"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
"$app" --headless --seed 7 --script "$here/sign_in_seed.txt" >/dev/null
printf '{"logintoken":"tok-1"}' >"$data/secure_store.json"
chmod 600 "$data/secure_store.json"

sh "$here/with_web_fake.sh" "$fake" "$here/web/sign_in_restart_first.json" "$here/web/sign_in_restart_first.log" \
  "$app" --headless --seed 7 --script "$here/sign_in_restart_first.txt"
grep -q '"logintoken":"tok-2"' "$data/secure_store.json" || { echo "the new login token was not stored"; exit 1; }

# Nothing listens on the discard port: every request fails at once.
TRESMONTE_WEB_URL=https://127.0.0.1:9 "$app" --headless --seed 7 --script "$here/sign_in_restart_second.txt"

sh "$here/with_web_fake.sh" "$fake" "$here/web/sign_in_restart_third.json" "$here/web/sign_in_restart_third.log" \
  "$app" --headless --seed 7 --script "$here/sign_in_restart_third.txt"
grep -q '"logintoken":"tok-3"' "$data/secure_store.json" || { echo "the third login token was not stored"; exit 1; }
# Tokens live in the secure file only.
if grep -rl "tok-" "$data" | grep -v secure_store.json; then echo "a login token reached the settings"; exit 1; fi
