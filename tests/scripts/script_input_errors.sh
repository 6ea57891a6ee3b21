#!/bin/sh
# Script input that is not a script: refused with exit 2 and its name, never run as an empty script.
# script_input_errors.sh APP DATA_DIR
set -eu
app=$1
data=$2
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"

# expect CODE TEXT INPUT ARGS...: runs the app with INPUT as standard input.
expect() {
  code=$1 text=$2 input=$3
  shift 3
  status=0
  err=$("$app" --headless "$@" <"$input" 2>&1 >/dev/null) || status=$?
  if [ "$status" -ne "$code" ]; then
    echo "tresmonte $*: exit $status, expected $code ($err)" >&2
    exit 1
  fi
  case $err in
    *"$text"*) ;;
    *) echo "tresmonte $*: said '$err', expected '$text'" >&2; exit 1 ;;
  esac
}

expect 2 "cannot read script '$data': it is a folder" /dev/null --script "$data"
expect 2 "cannot read script '/dev/zero'" /dev/null --script /dev/zero
expect 2 "cannot read script '$data/missing.txt'" /dev/null --script "$data/missing.txt"
# Endless input on standard input stops at once.
expect 2 "cannot read script '-': line 1: holds a NUL byte" /dev/zero --script -
head -c 5000 /dev/zero | tr '\0' x >"$data/long.txt"
expect 2 "cannot read script '$data/long.txt': line 1: longer than 4096 characters" /dev/null --script "$data/long.txt"

while IFS='|' read -r line text; do
  printf 'frames 1\n%s\n' "$line" >"$data/bad.txt"
  expect 1 "script failed at line 2: $text" /dev/null --script "$data/bad.txt"
done <<'CASES'
setting k 1.5|setting wants KEY INT
setting k 12abc|setting wants KEY INT
setting "" 1|setting wants a KEY that is not empty
seconds nan|seconds wants a number from 0 to 3600
seconds 1e300|seconds wants a number from 0 to 3600
seconds 40000000|seconds wants a number from 0 to 3600
clock 2026-02-30T08:00:00Z|clock wants one UTC-TIME like 2026-03-04T15:00:00Z
clock 2026-03-04 15:00:00|clock wants one UTC-TIME like 2026-03-04T15:00:00Z
clock 2026-03-04T24:00:00Z|clock wants one UTC-TIME like 2026-03-04T15:00:00Z
clock 2026-03-04T1a:00:00Z|clock wants one UTC-TIME like 2026-03-04T15:00:00Z
advance 1.5|advance wants SECONDS (a whole number)
advance|advance wants SECONDS (a whole number)
CASES
printf 'setting k 12\n' >"$data/good.txt"
expect 0 "" /dev/null --script "$data/good.txt"
# A headless script takes --profile, before or after the file, and times its frames.
printf 'frames 3\n' >"$data/three.txt"
for args in "--script $data/three.txt --profile" "--profile --script $data/three.txt"; do
  # shellcheck disable=SC2086
  out=$("$app" --headless $args </dev/null 2>/dev/null)
  case $out in
    *"profile: main thread frames 3, cpu ms per frame: p50 "*"profile: whole process frames 3,"*) ;;
    *) echo "tresmonte --headless $args: printed '$out', expected the frame profile" >&2; exit 1 ;;
  esac
done
