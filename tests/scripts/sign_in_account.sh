#!/bin/sh
# One sign-in script against the fake web service on its own data folder:
#   sign_in_account.sh FAKE APP DIR NAME guest|seeded [SCRIPT]
# runs SCRIPT.txt (NAME.txt when not given) with web/NAME.json, checks the requests against
# web/NAME.log, then what the run left in the secure store. "seeded" starts as account 77 signed
# in with the token tok-1.
set -eu
fake="$1"
app="$2"
data="$3"
name="$4"
start="$5"
script="${6:-$name}"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
if [ "$start" = seeded ]; then
  "$app" --headless --seed 7 --script "$here/sign_in_seed.txt" >/dev/null
  printf '{"logintoken":"tok-1"}' >"$data/secure_store.json"
  chmod 600 "$data/secure_store.json"
fi
dump="$data/dump.txt"
# The app's dumps go to a file; the fake's request check still reports on the output.
sh "$here/with_web_fake.sh" "$fake" "$here/web/$name.json" "$here/web/$name.log" \
  sh -c '"$0" --headless --seed 7 --script "$1" >"$2"' "$app" "$here/$script.txt" "$dump"
# Texts the run's dumps must show, one a line (the generic dialogs' titles and messages).
if [ -f "$here/web/$name.texts" ]; then
  while IFS= read -r text; do
    grep -qF "\"text\":\"$text\"" "$dump" || { echo "no text \"$text\" in the dump"; exit 1; }
  done <"$here/web/$name.texts"
fi
secure="$data/secure_store.json"
token() { grep -q "\"logintoken\":\"$1\"" "$secure" || { echo "the stored login token is not \"$1\""; exit 1; }; }
case "$name" in
  sign_in_email | sign_in_email_app_key) token tok-77 ;;
  sign_in_merge_cancel) token tok-1 ;;
  sign_in_merge_confirm) token tok-88 ;;
  sign_in_sign_out | sign_in_delete) token "" ;;
esac
# No password is ever stored, whatever the outcome.
if grep -rl "pw-" "$data"; then echo "a password was stored"; exit 1; fi
