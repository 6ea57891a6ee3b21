#!/bin/sh
# Wrong command lines end with exit code 2 and a message that names what was wrong.
# usage: argument_errors.sh APP DATA_DIR
set -u
app=$1 data=$2
rm -rf "$data"
mkdir -p "$data"
export TRESMONTE_DATA_DIR="$data"
status=0
# expect CODE TEXT ARGS...: the run exits CODE and its error output holds TEXT.
expect() {
  code=$1 text=$2
  shift 2
  "$app" "$@" > /dev/null 2> "$data/stderr.txt"
  got=$?
  if [ "$got" -ne "$code" ] || ! grep -qF -- "$text" "$data/stderr.txt"; then
    echo "FAIL: $* exited $got (wanted $code) saying:"
    cat "$data/stderr.txt"
    status=1
  fi
}
printf 'frames 1\n' > "$data/ok.txt"
expect 0 "" --headless --script "$data/ok.txt"
# The script is fine; the argument after it is not.
expect 2 "unknown argument '--bogus' with --script" --headless --script "$data/ok.txt" --bogus
expect 2 "--script needs a file" --headless --script
expect 2 "no app configuration named 'Nope'; the assets have: " --app-config Nope --headless
# An unknown name is a wrong argument, not a broken installation: no file path in the answer.
if grep -q "/" "$data/stderr.txt"; then
  echo "FAIL: --app-config Nope names a path"
  status=1
fi
expect 2 "--app-config needs the NAME" --app-config ../Poker --headless
exit $status
