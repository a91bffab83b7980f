#!/usr/bin/env bash
# Installs the Debian packages that the tests need and that are missing: the
# compilers and build tools, groff for the manual page, GNU time for the
# memory checks, libFuzzer (clang's runtime),
# GoogleTest for the unit tests (built, and as sources for the Windows
# build), nlohmann/json for the language server (header-only, also taken
# by the Windows build), the HDL and numeric tools that the interop tests drive (Icarus
# Verilog, GHDL, Verilator, Yosys, GNU Octave; srecord for the .bin images
# of vorel2-image), GTKWave (whose vcd2fst and fst2vcd read the simulator's
# dumps), the MinGW-w64 cross
# compiler and wine for the Windows build and its tests, strace (whose fault
# injection fails a close or slows a write of the real programs, which are
# linked statically), and Vim and npm for the editor tests. Then it installs, with npm and from its lockfile,
# vscode-tmgrammar-test into editors/test-tools/node_modules.
# Nothing is done when all are installed, so it is quick to run every time.
# It installs only when run as root; otherwise it names what is missing (the
# interop tests of a missing tool are then skipped).
set -euo pipefail

packages=(cmake g++ clang libclang-rt-14-dev libgtest-dev ninja-build make groff-base groff man-db time
  iverilog ghdl verilator yosys octave srecord gtkwave vim strace
  googletest mingw-w64 g++-mingw-w64-x86-64-posix wine64 nlohmann-json3-dev)
# A Node.js that brings its own npm (as some distributions of it do) needs no
# Debian npm, which would conflict with it.
command -v npm > /dev/null || packages+=(npm)

root=$(cd "$(dirname "$0")/.." && pwd)

# The grammar test tool, pinned by editors/test-tools/package-lock.json.
install_editor_test_tools() {
  if [[ -x $root/editors/test-tools/node_modules/.bin/vscode-tmgrammar-test ]]; then return; fi
  if ! command -v npm > /dev/null; then
    echo "install-test-deps: npm is missing, vscode-tmgrammar-test not installed"
    return
  fi
  echo "install-test-deps: installing vscode-tmgrammar-test into editors/test-tools"
  npm ci --prefix "$root/editors/test-tools" --no-audit --no-fund
}

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2> /dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} == 0 ]]; then
  echo "install-test-deps: all test packages are installed"
  install_editor_test_tools
  exit 0
fi

if [[ $(id -u) != 0 ]]; then
  echo "install-test-deps: not root, not installing: ${missing[*]}"
  install_editor_test_tools
  exit 0
fi

echo "install-test-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
install_editor_test_tools
