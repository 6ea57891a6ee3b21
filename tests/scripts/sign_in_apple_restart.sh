#!/bin/sh
# Two starts of account 77 whose device remembers only its Apple user id: the credential is still
# authorised at the first, revoked at the second. sign_in_apple_restart.sh FAKE APP DIR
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

sh "$here/with_web_fake.sh" "$fake" "$here/web/sign_in_apple_authorised.json" "$here/web/sign_in_apple_authorised.log" \
  "$app" --headless --seed 7 --script "$here/sign_in_apple_authorised.txt"
grep -q '"apple_user_data":"{[^}]*\\"UserID\\":\\"apple-77\\"' "$data/secure_store.json" ||
  { echo "the authorised Apple sign-in was not kept in the secure file"; exit 1; }

sh "$here/with_web_fake.sh" "$fake" "$here/web/sign_in_apple_revoked.json" "$here/web/sign_in_apple_revoked.log" \
  "$app" --headless --seed 7 --script "$here/sign_in_apple_revoked.txt"
if grep -q apple_user_data "$data/secure_store.json"; then echo "the revoked Apple sign-in is still stored"; exit 1; fi
