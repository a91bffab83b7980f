#!/usr/bin/env bash
# Measures `vorel2-sim --dap` under `continue` in a Release build: a loop
# with one output event per 10^5 instructions, with no breakpoint and with
# ten breakpoints that never hit. The targets are 100 and 50 million
# instructions a second.
#
#   bench/dap.sh [INSTRUCTIONS]     instructions per run (default 1000000000)
#
# Run it by hand on a quiet machine; it is not a test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVOREL2_TESTS=OFF > /dev/null
cmake --build "$build" --target vorel2-sim -j4 > /dev/null
pin=()
command -v taskset > /dev/null && pin=(taskset -c 0)
"${pin[@]}" node "$root/bench/dap_speed.js" "$build/vorel2-sim" "${1:-1000000000}"
