#!/usr/bin/env bash
# Cross-builds vorel2 for 64-bit Windows with MinGW-w64 (the windows-x86_64
# preset, in build-windows-x86_64/), runs the unit tests and the whole golden
# suite against the .exe under wine, checks that every .exe needs only system
# DLLs, and makes the release zip and runs an example from it as unpacked.
#
# Wine gets a prefix of its own in the build folder and no debug output. The
# golden cases are run by the golden runner of a host build (build/, or
# VOREL2_HOST_BUILD), and the language server's sessions by the host build's
# test client; both are built here when they are missing. Exits with 77
# (skipped) when the cross compiler or wine is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}
host_build=${VOREL2_HOST_BUILD:-$root/build}
build=$root/build-windows-x86_64

wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
if ! command -v x86_64-w64-mingw32-g++-posix > /dev/null || [[ ! -x $wine ]]; then
  echo "test-windows: skipped, MinGW-w64 or wine64 is missing (scripts/install-test-deps.sh installs them)" >&2
  exit 77
fi

fail() {
  echo "test-windows: FAIL: $*" >&2
  exit 1
}

echo "== host golden runner"
[[ -f $host_build/CMakeCache.txt ]] || cmake -S "$root" -B "$host_build" -DVOREL2_WERROR=ON
cmake --build "$host_build" -j"$jobs" --target golden_runner lsp_session_tests

echo "== Windows cross build"
cmake --preset windows-x86_64 -S "$root" \
  -DVOREL2_GOLDEN_RUNNER="$host_build/tests/golden/golden_runner" \
  -DVOREL2_LSP_CLIENT="$host_build/tests/lsp/lsp_session_tests"
cmake --build "$build" -j"$jobs"

export WINEPREFIX=$build/wineprefix WINEDEBUG=-all LC_ALL=C.UTF-8
# The wine server of this prefix only, which this script starts.
stop_wine() { "$wineserver" -k 2> /dev/null || true; }
trap stop_wine EXIT
echo "== wine prefix $WINEPREFIX"
# The first start sets the prefix up, which takes a while; once per run.
timeout 300 "$wine" wineboot --init > /dev/null 2>&1 || fail "wine could not set up its prefix"

echo "== unit tests, golden cases and the debug adapter under wine"
# Wine now and then fails to start a process under load: the test ends in a
# hundredth of a second with no output at all. Tests that fail are run once
# more, one at a time, and named; a fault of ours fails both runs.
if ! (cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 300); then
  echo "test-windows: running the failed tests once more, one at a time" >&2
  (cd "$build" && ctest --rerun-failed --output-on-failure --timeout 300) ||
    fail "tests failed twice under wine"
  echo "test-windows: the failed tests passed on their second run under wine" >&2
fi
# The adapter's client runs natively and speaks to vorel2-sim.exe through
# wine's pipes: its tests must have been found and run.
(cd "$build" && ctest -N -L dap | grep -q 'Total Tests: [1-9]') ||
  fail "the debug adapter's tests are missing from the Windows build"

echo "== a full disk under wine"
# A small tmpfs, mounted in a mount namespace of its own; the wine server
# opens the files, so it is started anew inside that namespace.
if unshare -m true 2> /dev/null; then
  stop_wine
  full=$build/disk-full
  rm -rf "$full" && mkdir -p "$full"
  for (( i = 0; i < 400; i++ )); do printf 'RETURN\r\n'; done > "$full/prog.dvl"
  cp "$root"/templates/ROM_form.* "$full/"
  # shellcheck disable=SC2016 # the inner script takes its values as arguments
  unshare -m bash -c '
    set -e
    cp -r "$1" "$1.in"
    mount -t tmpfs -o size=96k tmpfs "$1"
    cp "$1.in"/* "$1/"
    cd "$1"
    status=0
    timeout 120 "$2" "$3" prog < /dev/null > "$1.in/console.txt" || status=$?
    echo "$status" > "$1.in/status.txt"
    "$4" -k 2> /dev/null || true' _ "$full" "$wine" "$build/vorel2.exe" "$wineserver"
  grep -qx 'err number =  61 ' "$full.in/console.txt" ||
    fail "a full disk did not give err number 61: $(tail -n 12 "$full.in/console.txt")"
  [[ $(cat "$full.in/status.txt") == 1 ]] || fail "a full disk gave status $(cat "$full.in/status.txt")"
  rm -rf "$full.in"
else
  echo "test-windows: no mount namespace here, the full disk is not tried"
fi

echo "== every program needs only system DLLs"
programs=$(find "$build" -name '*.exe' -not -path '*/CMakeFiles/*' -not -path '*/wineprefix/*' \
  -not -path '*/zip-check/*' -not -path '*/_CPack_Packages/*')
[[ -n $programs ]] || fail "no .exe in $build"
for exe in $programs; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
  for dll in $dlls; do
    case $dll in
      kernel32.dll | msvcrt.dll | shell32.dll | user32.dll | advapi32.dll | ntdll.dll) ;;
      *) fail "$(basename "$exe") needs $dll, which Windows does not have" ;;
    esac
  done
done

echo "== release zip"
(cd "$build" && cpack -G ZIP > /dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/vorel2-$version-windows-x86_64.zip
[[ -f $zip ]] || fail "no $(basename "$zip")"
unpacked=$build/zip-check
rm -rf "$unpacked" && mkdir -p "$unpacked"
(cd "$unpacked" && cmake -E tar xf "$zip")
top=$unpacked/vorel2-$version-windows-x86_64
for file in bin/vorel2.exe bin/vorel2-asm.exe bin/vorel2-image.exe bin/vorel2-sim.exe bin/vorel2-lsp.exe \
            share/man/man1/vorel2.1 share/man/man1/vorel2-asm.1 share/man/man1/vorel2-image.1 \
            share/man/man1/vorel2-sim.1 README.md share/vorel2/templates/ROM_form.coe \
            share/vorel2/templates/ROM_form.vhd share/vorel2/templates/ROM_form.v \
            share/vorel2/examples/blink.dvl share/vorel2/Vorel2.cmake; do
  [[ -f $top/$file ]] || fail "$file is not in the zip"
done
if [[ -f $root/LICENSE && ! -f $top/LICENSE ]]; then fail "LICENSE is not in the zip"; fi
# As the README tells a user: the templates next to the program, vorel2 on the PATH.
work=$unpacked/work
mkdir -p "$work"
cp "$top"/share/vorel2/templates/ROM_form.* "$top/share/vorel2/examples/blink.dvl" "$work/"
(cd "$work" && WINEPATH="$top/bin" timeout 120 "$wine" vorel2.exe blink < /dev/null > console.txt) ||
  fail "vorel2.exe from the zip failed: $(cat "$work/console.txt")"
grep -q '^VOREL2 successful\.$' "$work/console.txt" || fail "the zip's vorel2.exe did not assemble blink"
for expected in "$root"/tests/golden/vorel2/example-blink/expected/files/blink.*; do
  cmp -s "$expected" "$work/$(basename "$expected")" ||
    fail "$(basename "$expected") from the zip's vorel2.exe differs from the golden case"
done
echo "test-windows: $(basename "$zip") built and checked"
