#!/usr/bin/env bash
# run-example.sh [example]: builds the toolchain into build/ and assembles one of the
# programs of examples/ (default: blink) in a fresh folder out/<example>/,
# with the shipped templates copied in. Shows the console of the run and
# lists the files it wrote. Exits with the status of vorel2.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
example=${1:-blink}
example=${example%.dvl}
source_file=$root/examples/$example.dvl
if [[ ! -f $source_file ]]; then
  echo "run-example: no example '$example'; choose one of:" >&2
  (cd "$root/examples" && ls -- *.dvl | sed 's/\.dvl$//; s/^/  /') >&2
  exit 2
fi

echo "== building vorel2, vorel2-asm, vorel2-image and vorel2-sim in build/"
mkdir -p "$root/build"
log=$root/build/run-example.log
configure=(cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if "${configure[@]}" -DVOREL2_TESTS=ON > "$log" 2>&1; then
  cmake --build "$root/build" --target vorel2 vorel2-asm vorel2-image vorel2-sim -j"$(nproc)" >> "$log" 2>&1 ||
    { cat "$log"; exit 1; }
else
  # Most likely GoogleTest is missing (scripts/test.sh installs it): build the
  # programs alone, then switch the tests on again for scripts/test.sh.
  echo "   configuring with the tests failed (see build/run-example.log); building the programs alone"
  "${configure[@]}" -DVOREL2_TESTS=OFF >> "$log" 2>&1 || { cat "$log"; exit 1; }
  cmake --build "$root/build" --target vorel2 vorel2-asm vorel2-image vorel2-sim -j"$(nproc)" >> "$log" 2>&1 ||
    { cat "$log"; exit 1; }
  "${configure[@]}" -DVOREL2_TESTS=ON >> "$log" 2>&1 || true
fi

out=$root/out/$example
echo "== assembling examples/$example.dvl in out/$example/"
rm -rf "$out"
mkdir -p "$out"
cp "$source_file" "$out/"
cp "$root/templates/ROM_form.coe" "$root/templates/ROM_form.vhd" "$root/templates/ROM_form.v" "$out/"

status=0
(cd "$out" && "$root/build/vorel2" "$example.dvl") || status=$?

echo "== vorel2 exited with status $status; out/$example/ now holds:"
(cd "$out" && ls -l)
exit "$status"
