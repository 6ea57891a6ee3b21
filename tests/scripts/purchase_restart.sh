#!/bin/sh
# A purchase whose confirmation was lost and one the store deferred, across starts on one data
# folder, the store's file damaged in between: each pays once. purchase_restart.sh APP DIR
set -eu
here="$(dirname "$0")"
. "$here/sessions.sh"
sessions "$1" "$2"
pending="$data/pending_purchases.json"
run() { session "$1.txt" --seed 7 >/dev/null; }
kept() { grep -c '"transactionID"' "$pending" || true; }

run purchase_restart_lost
[ "$(kept)" = 1 ] || { echo "the unconfirmed purchase is not kept by the store"; exit 1; }
run purchase_restart_redelivered
[ "$(kept)" = 1 ] || { echo "the store should hold the deferred purchase only"; exit 1; }
# The store's file is cut short between starts: its copy still holds the deferred purchase.
head -c 40 "$pending" >"$pending.cut"
mv "$pending.cut" "$pending"
run purchase_restart_deferred
[ "$(kept)" = 0 ] || { echo "the deferred purchase was not confirmed"; exit 1; }
[ -f "$pending.damaged" ] || { echo "the damaged file was not kept aside"; exit 1; }
run purchase_restart_settled
