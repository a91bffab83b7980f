#!/usr/bin/env bash
# install_test.sh BUILD SCRATCH: vorel2-sim and its man page are installed
# beside vorel2, and the installed program runs.
set -euo pipefail
build=$1
scratch=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
rm -rf "$scratch" && mkdir -p "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" > "$scratch/install.txt" 2>&1 ||
  { cat "$scratch/install.txt"; fail "cmake --install failed"; }
for file in bin/vorel2 bin/vorel2-sim share/man/man1/vorel2-sim.1; do
  [[ -f $prefix/$file ]] || fail "$file was not installed"
done
[[ $("$prefix/bin/vorel2-sim" --version) == "vorel2-sim 1.20" ]] || fail "the installed vorel2-sim does not run"
echo "PASS"
