#!/bin/sh
# A paid purchase survives putting back the last good copy: the app is killed (no close) right
# after the store confirmed the purchase, the settings file is lost with its log, and the next
# start comes back with the coins from the copy. purchase_restore.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
pending="$data/pending_purchases.json"
rm -f "$data.script" "$data.log"
cat >"$data.script" <<END
setting TosCurrentVersion text "09-29-2020"
load Poker_SinglePlay
frames 60
click BuyButton
frames 30
click PackageCell1/BuyButton
frames 30
expect PurchaseCredits text "100,000 COINS"
frames 100000
END
"$app" --headless --seed 7 --script "$data.script" >/dev/null 2>"$data.log" &
player=$!
# Killed once the store holds the purchase as confirmed: its record gone, its number used.
tries=0
until [ -f "$pending" ] && grep -q '"next": 2' "$pending" && ! grep -q '"transactionID"' "$pending"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$player" 2>/dev/null; then
    kill -9 "$player" 2>/dev/null || true
    cat "$data.log"
    echo "the purchase was never confirmed" >&2
    exit 1
  fi
  sleep 0.1
done
kill -9 "$player"
wait "$player" 2>/dev/null || true

rm -f "$data/settings.db" "$data/settings.db-wal" "$data/settings.db-shm"
cat >"$data.script" <<END
load Poker_SinglePlay
frames 60
expect CreditsText text "101000"
expect StorageNoticeText text "THE SAVED DATA WAS LOST OR DAMAGED: PROGRESS WAS RECOVERED FROM A SAVED COPY"
END
session "$data.script" 2>"$data.log" >/dev/null
grep -q "restored .* from the last good copy" "$data.log"
