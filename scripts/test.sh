#!/usr/bin/env bash
# Builds vorel2 and runs the whole test suite through the CMake presets: the
# default g++ build with every test, then the clang build under
# AddressSanitizer and UndefinedBehaviorSanitizer with the unit, golden and
# fault tests, then the Windows cross build with its unit and golden tests
# under wine and its release zip, then the fuzz build, which replays its
# seeds and fuzzes briefly.
# Run as root on a fresh machine, it first installs the packages the tests need.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
cd "$root"

if [ "$(id -u)" = 0 ] && [ -x scripts/install-test-deps.sh ]; then
  scripts/install-test-deps.sh
fi

for preset in default sanitize; do
  echo "== $preset build and tests"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done

echo "== Windows build, tested under wine"
windows_status=0
JOBS=$jobs VOREL2_HOST_BUILD="$root/build" scripts/test-windows.sh || windows_status=$?
if [[ $windows_status == 77 ]]; then
  echo "== Windows build skipped"
elif [[ $windows_status != 0 ]]; then
  exit "$windows_status"
fi

if [ -x fuzz/run.sh ]; then
  echo "== fuzzing, a short run per target"
  # The same 20000 inputs a target on every run: a suite that fuzzed by time
  # would fail at random on a fault it had not met before. Fuzzing for new
  # faults is done by hand, by time (fuzz/run.sh SECONDS).
  fuzz/run.sh --runs 20000
fi
