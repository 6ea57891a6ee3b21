#!/usr/bin/env bash
# Builds and tests three times: a normal build, one under AddressSanitizer and UBSan, and a
# development build with the developer tools and the trainer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
# Line tables keep sanitizer reports and backtraces at source lines; full debug information,
# which only a debugger reads, would make every compile and link of these runs much slower.
line_tables=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_DEBUG="-g1")
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "${line_tables[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== build and test"
run_suite build
echo "== build and test with AddressSanitizer and UBSan"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DTRESMONTE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DTRESMONTE_BENCHMARKS=OFF
echo "== build and test with the developer tools and the trainer"
run_suite build-devtools -DTRESMONTE_DEV_TOOLS=ON -DTRESMONTE_TRAINER=ON -DTRESMONTE_BENCHMARKS=OFF
