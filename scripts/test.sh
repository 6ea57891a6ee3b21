#!/usr/bin/env bash
# Builds and tests twice: an optimised build (its benchmarks included), then a development build
# with the developer tools and the trainer under AddressSanitizer and UBSan. After the first
# build's tests each test program also runs whole, as one process, since tests that pass one by
# one can still disturb each other, and the tests run once more under a faked clock and zone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Every folder includes only folders below it: a wrong include fails here, before minutes of building.
python3 scripts/check_layers.py

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# Line tables keep sanitizer reports and backtraces at source lines; full debug information,
# which only a debugger reads, would make every compile and link of these runs much slower.
line_tables=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_DEBUG="-g1")
build_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "${line_tables[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}
test_suite() {
  (cd "$1" && ctest --output-on-failure -j "$jobs")
}
# Every *_tests program of a build once, whole, several at a time; a failing one prints its log.
run_programs_whole() {
  local dir logs
  dir=$(cd "$1" && pwd)
  logs=$dir/whole-runs
  mkdir -p "$logs"
  find "$dir" -name CMakeFiles -prune -o -type f -name '*_tests' -perm -u+x -print | sort |
    TRESMONTE_ASSET_DIR="$PWD/assets" xargs -P "$jobs" -I{} sh -c '
      log="$1/$(basename "$2").log"; start=$(date +%s)
      if (cd "$(dirname "$2")" && "$2") >"$log" 2>&1; then
        echo "whole: $(basename "$2") passed in $(( $(date +%s) - start )) s"
      else
        echo "whole: $(basename "$2") FAILED"; tail -n 60 "$log"; exit 1
      fi' sh "$logs" {}
}

echo "== build and test, optimised"
build_suite build -DCMAKE_BUILD_TYPE=Release
# The optimised build's tests mostly wait on frames, clocks and child processes and leave most
# cores idle, so the sanitized build compiles meanwhile, at the lowest priority so that it takes
# only the idle cores. The optimised build's map generator makes the same bonus-card maps in a
# fraction of the sanitized one's time.
sanitize_log=$PWD/build-sanitize.log
echo "== the sanitized development build compiles in the background (log: build-sanitize.log)"
# Its own process group (job control on for the launch), so that a failing run stops all of it.
set -m
(
  renice -n 19 -p "$BASHPID" >/dev/null
  build_suite build-sanitize -DTRESMONTE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DTRESMONTE_BENCHMARKS=OFF \
              -DTRESMONTE_DEV_TOOLS=ON -DTRESMONTE_TRAINER=ON -DTRESMONTE_MAP_GENERATOR="$PWD/build/mirevale_maps"
) </dev/null >"$sanitize_log" 2>&1 &
sanitize_build=$!
set +m
trap 'kill -- -"$sanitize_build" 2>/dev/null || true' EXIT
test_suite build
echo "== each test program whole"
run_programs_whole build
# The same tests again on another day, late in the evening in a far-east zone, where the local
# date is already the next one: a test that reads the real clock or zone shows here.
# The later runs repeat the kill tests at a spread of their kill points and the screen checks at
# the phone's shape only: the optimised run above has already taken them all.
export TRESMONTE_KILL_SAMPLE=3 SCREEN_CHECKS_SHAPES=720x1280
echo "== the optimised build's tests again, at 21:30 UTC in a UTC+14 zone"
(cd build && TZ=Pacific/Kiritimati faketime '2027-07-18 21:30:00 UTC' ctest --output-on-failure -j "$jobs")
echo "== the sanitized build with the developer tools and the trainer, under AddressSanitizer and UBSan"
if ! wait "$sanitize_build"; then
  tail -n 80 "$sanitize_log"
  echo "the sanitized build failed: its whole log is build-sanitize.log"
  exit 1
fi
tail -n 1 "$sanitize_log"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 test_suite build-sanitize
