#!/usr/bin/env bash
# Measures vorel2-lsp as an editor meets it, in a Release build: a program of
# 3000 lines holding 1024 instructions is opened, and 1000 times one
# character is typed into a comment in its middle; the time from didChange to
# the publishDiagnostics of that version, and from a hover on a mnemonic to
# its answer, median and worst. The goals are 10 ms and 1 ms.
#
#   bench/lsp.sh
#
# Run it by hand on a quiet machine; it is not a test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVOREL2_TESTS=OFF > /dev/null
cmake --build "$build" --target vorel2-lsp -j4 > /dev/null
"${CXX:-c++}" -std=c++20 -O2 -Wall -Wextra -o "$build/lsp_speed" "$root/bench/lsp_speed.cpp"
"$build/lsp_speed" "$build/vorel2-lsp"
