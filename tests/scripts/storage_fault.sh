#!/bin/sh
# A data folder that cannot take writes, a read-only one or a full disk, injected below the app
# (the faulty_disk module, so it works as root or not): the stored balance is read and play goes
# on, the player is told progress is not saved, nothing is moved aside, and a coin pack bought then
# pays nothing and stays with the store; the next start with working storage pays it once.
# storage_fault.sh APP DIR read-only|full MODULE
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
fault="$3"
module="$4"
# The store keeps its records off the app's disk, as a device's store does.
store="$data.store"
rm -rf "$store" "$data.log" "$data.script"
export TRESMONTE_STORE_DIR="$store"
kept() { grep -c '"transactionID"' "$store/pending_purchases.json" || true; }

session single_play.txt --seed 7 >/dev/null
cp "$data/settings.db" "$data.before"

case "$fault" in
  read-only) notice="PROGRESS WILL NOT BE SAVED: THE DATA FOLDER CANNOT BE WRITTEN" ;;
  full) notice="PROGRESS WILL NOT BE SAVED: THE DISK IS FULL" ;;
  *) echo "storage_fault.sh: no fault $fault" >&2; exit 2 ;;
esac
cat >"$data.script" <<END
load Poker_SinglePlay
frames 60
expect CreditsText text "1097"
expect StorageNoticeText text "$notice"
click BuyButton
frames 30
click PackageCell1/BuyButton
frames 30
expect PurchaseFailureDialogText text "Your purchase could not be saved on this device. The store keeps it and delivers it again at a later start."
click PurchaseFailureDialogClose
frames 30
click StoreClose
frames 30
expect CreditsText text "1097"
click DealButton
frames 120
expect DrawButton interactable true
click DrawButton
frames 300
expect DealButton interactable true
load ClassicKeno
frames 30
expect StorageNoticeText text "$notice"
END
# The module comes before the sanitizers' runtime in a sanitized build.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  LD_PRELOAD="${LD_PRELOAD:+$LD_PRELOAD:}$module" TRESMONTE_FAULTY_DISK="$fault:$data" \
  "$app" --headless --seed 7 --script "$data.script" 2>"$data.log" || { cat "$data.log"; exit 1; }
grep -q "progress will not be saved" "$data.log"
grep -q "was not booked" "$data.log"
if grep -q "moved the unusable file aside" "$data.log" || ls "$data" | grep -q corrupt; then
  echo "a file was moved aside as damaged" >&2
  exit 1
fi
cmp "$data/settings.db" "$data.before"
[ "$(kept)" = 1 ] || { echo "the store does not keep the purchase"; exit 1; }

# Storage works again: the store, which comes up with the coin store, delivers the purchase,
# which pays once.
cat >"$data.script" <<END
load Poker_SinglePlay
frames 60
expect StorageNoticeText exists false
click BuyButton
frames 30
expect PurchaseCredits text "100,000 COINS"
click PurchaseCompleteClose
frames 30
click StoreClose
frames 30
expect CreditsText text "101097"
END
session "$data.script" >/dev/null
[ "$(kept)" = 0 ] || { echo "the delivered purchase was not confirmed"; exit 1; }
