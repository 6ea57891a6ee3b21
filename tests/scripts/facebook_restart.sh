#!/bin/sh
# A Facebook sign-in across starts of account 77 on one data folder, the kit's own session kept
# beside the app's secrets: facebook_restart.sh returns|limited FAKE APP DIR
#   returns: the sign-in comes back, is re-validated (the friends counted) and its fields sent.
#   limited: a limited sign-in is sent while its token lasts; two hours on it is dropped.
set -eu
mode="$1"
fake="$2"
app="$3"
data="$4"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
# The starts run at 10:00 UTC of the test clock's date, so the later start two hours on never
# falls on the next day, whose first start would send one more daily request.
now=$(date -u -d "$(date -u -d "${TRESMONTE_CLOCK:-now}" +%Y-%m-%d) 10:00:00" +%s)
"$app" --headless --seed 7 --script "$here/sign_in_seed.txt" >/dev/null

# seed TOKEN AUTH NONCE EXPIRY KIT_EXPIRY: the Facebook record in the app's secrets and the kit's
# session, whose token ends at KIT_EXPIRY.
seed() {
  record="{\\\"Auth\\\":\\\"$2\\\",\\\"AuthNonce\\\":\\\"$3\\\",\\\"AuthExpiry\\\":$4,\\\"Token\\\":\\\"$1\\\",\
\\\"Email\\\":\\\"ann.baker@example.com\\\",\\\"GivenName\\\":\\\"Ann\\\",\\\"FamilyName\\\":\\\"Baker\\\",\
\\\"UserID\\\":\\\"1000001\\\",\\\"HasPhoto\\\":false,\\\"PictureData\\\":null}"
  printf '{"logintoken":"tok-1","facebook":"%s"}' "$record" >"$data/secure_store.json"
  if [ -n "$1" ]; then
    session="{\\\"access\\\":{\\\"token\\\":\\\"$1\\\",\\\"userId\\\":\\\"1000001\\\",\
\\\"permissions\\\":[\\\"public_profile\\\",\\\"email\\\",\\\"user_friends\\\"],\\\"expires\\\":$5}}"
  else
    session="{\\\"auth\\\":{\\\"token\\\":\\\"$2\\\",\\\"nonce\\\":\\\"$3\\\",\\\"expires\\\":$5}}"
  fi
  printf '{"facebook_session":"%s"}' "$session" >"$data/facebook_kit.json"
  chmod 600 "$data/secure_store.json" "$data/facebook_kit.json"
}
# start EXPECTED LINES...: one start against the fake, which must see exactly EXPECTED's requests.
start() {
  expected="$1"
  shift
  printf '%s\n' "$@" 'load Mother' 'frames 600' 'web idle' 'frames 30' 'web idle' |
    sh "$here/with_web_fake.sh" "$fake" "$here/web/facebook_restart.json" "$here/web/$expected" \
      "$app" --headless --seed 7 --script -
}
held() { grep -q '"facebook":' "$data/secure_store.json"; }

case "$mode" in
returns)
  seed desktop-facebook-access-token "" "" $((now + 31536000)) $((now + 86400))
  start facebook_returns.log
  echo 'stored facebook_game_friend_count 2' | "$app" --headless --script - >/dev/null ||
    { echo "re-validation did not count the friends"; exit 1; }
  held || { echo "the returning sign-in was dropped"; exit 1; }
  ;;
limited)
  # The record says a year; the kit's token lasts an hour, and it is the token that counts.
  seed "" desktop-facebook-authentication-token desktop-nonce-1 $((now + 31536000)) $((now + 3600))
  # The day's bonus is already taken in both starts, so no wheel pays and uploads.
  bonus_taken="setting unix_daily_bonus $((now + 7200 + 86400))"
  start facebook_limited_kept.log "clock $(date -u -d "@$now" +%Y-%m-%dT%H:%M:%SZ)" "$bonus_taken"
  held || { echo "a limited sign-in within its token's life was dropped"; exit 1; }
  start facebook_limited_dropped.log "clock $(date -u -d "@$((now + 7200))" +%Y-%m-%dT%H:%M:%SZ)" "$bonus_taken"
  if held; then echo "a limited sign-in past its token's life was kept"; exit 1; fi
  ;;
*)
  echo "facebook_restart.sh: returns or limited" >&2
  exit 2
  ;;
esac
# Facebook tokens live in the secure files only.
if grep -rl "desktop-facebook" "$data" | grep -v -e secure_store.json -e facebook_kit.json; then
  echo "a Facebook token left the secure files"
  exit 1
fi
