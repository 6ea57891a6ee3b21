#!/bin/sh
# The keno autoplay report: printed, the same for the same seed, and bad input refused with 2.
set -eu
app=$1
first=$("$app" --headless --keno-autoplay KenoTable00 --spots 8 --games 20000 --seed 3)
second=$("$app" --headless --keno-autoplay KenoTable00 --spots 8 --games 20000 --seed 3)
echo "$first"
[ "$first" = "$second" ] || { echo "the same seed printed different reports" >&2; exit 1; }
echo "$first" | grep -q "^total bet: 20000$" || { echo "total bet is not 20000 games at bet 1" >&2; exit 1; }
echo "$first" | grep -q "^return: [0-9]*\.[0-9]\{6\}$" || { echo "no return with 6 decimals" >&2; exit 1; }
[ "$(echo "$first" | grep -c '^hits [0-9]*: ')" -eq 9 ] || { echo "not one count per hit count 0 to 8" >&2; exit 1; }
for bad in "KenoTable34 --games 1" "KenoTable00 --spots 0" "KenoTable00 --spots 11" "KenoTable00 --games x" \
           "KenoTable00 --seed -1" "KenoTable00 --colour 1"; do
  set +e
  # shellcheck disable=SC2086
  "$app" --headless --keno-autoplay $bad >/dev/null 2>&1
  code=$?
  set -e
  [ "$code" -eq 2 ] || { echo "'$bad' exited $code, not 2" >&2; exit 1; }
done
