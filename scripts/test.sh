#!/usr/bin/env bash
# Builds vorel2 and runs the whole test suite: a g++ build with every test,
# then the Windows cross build with its unit and golden tests under wine and
# its release zip, then a clang build under AddressSanitizer and
# UndefinedBehaviorSanitizer with the unit, golden and fault tests, then short
# fuzz runs.
# Run as root on a fresh machine, it first installs the packages the tests need.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

if [ "$(id -u)" = 0 ] && [ -x "$root/scripts/install-test-deps.sh" ]; then
  "$root/scripts/install-test-deps.sh"
fi

echo "== g++ build and tests"
CXX=g++ cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOREL2_WERROR=ON
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

echo "== Windows build, tested under wine"
windows_status=0
JOBS=$jobs VOREL2_HOST_BUILD="$root/build" "$root/scripts/test-windows.sh" || windows_status=$?
if [[ $windows_status == 77 ]]; then
  echo "== Windows build skipped"
elif [[ $windows_status != 0 ]]; then
  exit "$windows_status"
fi

echo "== clang build with AddressSanitizer and UndefinedBehaviorSanitizer"
CXX=clang++ cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DVOREL2_SANITIZE=ON -DVOREL2_WERROR=ON
cmake --build "$root/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs" \
  -E '^(interop|install|integration|docs|bench)/'

if [ -x "$root/fuzz/run.sh" ]; then
  echo "== fuzzing, a short run per target"
  "$root/fuzz/run.sh" 60
fi
