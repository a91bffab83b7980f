#!/usr/bin/env bash
# sim_test_helper_test.sh <build folder> <repository root> <scratch folder>
#
# Installs the build into a scratch prefix and runs the CTest tests that
# vorel2_add_sim_test() of the package adds to the project in
# sim_test_project/: a program with stimulus and expected events passes, the
# same in order only and for one port passes, a wrong expectation fails with
# the difference in the test's output, a run without expectation passes, and
# a bad CYCLES is refused when configuring.
set -euo pipefail
build_tree=$1
root=$2
scratch=$3
source "$root/tests/integration/lib.sh"

rm -rf "$scratch"
mkdir -p "$scratch/src"
prefix=$scratch/prefix
cmake --install "$build_tree" --prefix "$prefix" > "$scratch/install.txt" 2>&1 ||
  { cat "$scratch/install.txt"; fail "cmake --install failed"; }
cp -r "$root/tests/integration/sim_test_project/." "$scratch/project"
mkdir -p "$scratch/project/src"
cp "$root/examples/uart_tx.dvl" "$root/examples/blink.dvl" "$scratch/project/src/"
build=$scratch/build
cmake -S "$scratch/project" -B "$build" -DCMAKE_PREFIX_PATH="$prefix" > "$scratch/configure.txt" 2>&1 ||
  { cat "$scratch/configure.txt"; fail "configure failed"; }

(cd "$build" && ctest -R 'uart_sends_a5|uart_order|blink_runs' --output-on-failure > "$scratch/pass.txt" 2>&1) ||
  { cat "$scratch/pass.txt"; fail "the tests that must pass did not"; }
grep -q '100% tests passed, 0 tests failed out of 3' "$scratch/pass.txt" ||
  { cat "$scratch/pass.txt"; fail "not three tests passed"; }
if (cd "$build" && ctest -R uart_wrong --output-on-failure > "$scratch/fail.txt" 2>&1); then
  cat "$scratch/fail.txt"
  fail "a wrong expectation passed"
fi
grep -q "wrong.txt:11: the output differs from the expected output" "$scratch/fail.txt" ||
  { cat "$scratch/fail.txt"; fail "the failing test does not show the difference"; }
grep -q "  written by: .*uart_tx.dvl:41: send_line:  OUTPUT line, tx_port" "$scratch/fail.txt" ||
  { cat "$scratch/fail.txt"; fail "the difference does not name the OUTPUT that wrote it"; }

if cmake -S "$scratch/project" -B "$scratch/build-bad" -DCMAKE_PREFIX_PATH="$prefix" -DWITH_BAD_CYCLES=ON \
     > "$scratch/bad.txt" 2>&1; then
  fail "CYCLES many was accepted"
fi
grep -q "CYCLES is a decimal number of cycles, not 'many'" "$scratch/bad.txt" ||
  { cat "$scratch/bad.txt"; fail "the refusal does not say why"; }
echo "PASS"
