#!/bin/sh
# A purchase whose confirmation was lost and one the store deferred, across starts on one data
# folder: each pays once. purchase_restart.sh APP DIR
set -eu
app="$1"
data="$2"
here="$(dirname "$0")"
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
pending="$data/pending_purchases.json"
run() { "$app" --headless --seed 7 --script "$here/$1.txt" >/dev/null; }
kept() { grep -c '"transactionID"' "$pending" || true; }

run purchase_restart_lost
[ "$(kept)" = 1 ] || { echo "the unconfirmed purchase is not kept by the store"; exit 1; }
run purchase_restart_redelivered
[ "$(kept)" = 1 ] || { echo "the store should hold the deferred purchase only"; exit 1; }
run purchase_restart_deferred
[ "$(kept)" = 0 ] || { echo "the deferred purchase was not confirmed"; exit 1; }
run purchase_restart_settled
