#!/usr/bin/env bash
# cmake_function_test.sh <vorel2> <repository root> <scratch folder> <generator>
#
# Builds the project in cmake_project/ with vorel2_assemble() from
# cmake/Vorel2.cmake: two programs in parallel, a second build that must do
# nothing, rebuilds after a template and after a source change, and a faulty
# program that must fail the build.
set -euo pipefail
vorel2=$1
root=$2
scratch=$3
generator=$4
source "$root/tests/integration/lib.sh"

if [[ $generator == Ninja ]] && ! command -v ninja > /dev/null; then
  echo "ninja is not installed: skipped"
  exit 77
fi

rm -rf "$scratch"
mkdir -p "$scratch"
cp "$root/tests/integration/cmake_project/CMakeLists.txt" "$scratch/"
set_up_sources "$scratch"
build=$scratch/build
blink_dir=$build/vorel2/blink_rom
uart_dir=$build/roms/uart_tx

configure() {
  cmake -S "$scratch" -B "$build" -G "$generator" -DVOREL2_EXECUTABLE="$vorel2" \
    -DVOREL2_MODULE="$root/cmake/Vorel2.cmake" "$@" > "$scratch/configure.txt" 2>&1 ||
    { cat "$scratch/configure.txt"; fail "configure failed"; }
}
build_all() {
  cmake --build "$build" -j 4 > "$scratch/build.txt" 2>&1
}

echo "== first build, both programs in parallel"
configure
build_all || { cat "$scratch/build.txt"; fail "first build failed"; }
expect_outputs "$blink_dir" blink
expect_outputs "$uart_dir" uart_tx
for program in blink uart_tx; do
  runs=$(grep -c "Assembling $program.dvl" "$scratch/build.txt" || true)
  [[ $runs == 1 ]] || fail "$program.dvl was assembled $runs times in one build"
done
cmp "$blink_dir/blink.log" "$root/tests/golden/example-blink/expected/files/blink.log" ||
  fail "blink.log differs from the log of the example"
grep -q 'module blink' "$blink_dir/blink.v" || fail "blink.v does not define the module blink"

echo "== second build does nothing"
new_marker "$scratch/mark1"
build_all || { cat "$scratch/build.txt"; fail "second build failed"; }
changed=$(newer_files "$scratch/mark1" "$blink_dir" "$uart_dir")
[[ -z $changed ]] || fail "the second build rewrote: $changed"
if grep -q 'Assembling' "$scratch/build.txt"; then fail "the second build ran vorel2"; fi

echo "== a changed template makes both programs again"
new_marker "$scratch/mark2"
echo '// local change for the rebuild check' >> "$scratch/templates/ROM_form.v"
build_all || { cat "$scratch/build.txt"; fail "build after the template change failed"; }
for file in "$blink_dir/blink.v" "$uart_dir/uart_tx.v" "$blink_dir/blink.hex" "$uart_dir/uart_tx.hex"; do
  [[ $file -nt $scratch/mark2 ]] || fail "$file was not made again after the template change"
done
grep -q 'local change for the rebuild check' "$blink_dir/blink.v" ||
  fail "blink.v does not come from the changed template"

echo "== a changed source makes only its own program again"
new_marker "$scratch/mark3"
echo '; one more comment line' >> "$scratch/src/blink.dvl"
build_all || { cat "$scratch/build.txt"; fail "build after the source change failed"; }
[[ $blink_dir/blink.log -nt $scratch/mark3 ]] || fail "blink was not assembled again"
changed=$(newer_files "$scratch/mark3" "$uart_dir")
[[ -z $changed ]] || fail "the change of blink.dvl rewrote uart_tx outputs: $changed"
grep -q 'one more comment line' "$blink_dir/blink.fmt" || fail "blink.fmt lacks the new line"

echo "== VOREL2_EXECUTABLE given as a bare name is found on the PATH"
path_build=$scratch/build-path
PATH=$(dirname "$vorel2"):$PATH cmake -S "$scratch" -B "$path_build" -G "$generator" \
  -DVOREL2_EXECUTABLE=vorel2 -DVOREL2_MODULE="$root/cmake/Vorel2.cmake" > "$scratch/path.txt" 2>&1 ||
  { cat "$scratch/path.txt"; fail "configuring with VOREL2_EXECUTABLE=vorel2 failed"; }
cmake --build "$path_build" > "$scratch/path.txt" 2>&1 ||
  { cat "$scratch/path.txt"; fail "the build with VOREL2_EXECUTABLE=vorel2 failed"; }
expect_outputs "$path_build/vorel2/blink_rom" blink

echo "== two programs in one folder are refused when configuring"
if cmake -S "$scratch" -B "$scratch/build-shared" -G "$generator" -DVOREL2_EXECUTABLE="$vorel2" \
     -DVOREL2_MODULE="$root/cmake/Vorel2.cmake" -DWITH_SHARED_FOLDER=ON > "$scratch/shared.txt" 2>&1; then
  fail "a second program in the folder of uart_tx was accepted"
fi
grep -q 'already the folder of another program' "$scratch/shared.txt" ||
  { cat "$scratch/shared.txt"; fail "the refusal does not say why"; }

echo "== a faulty program fails the build, also when built again"
configure -DWITH_FAULTY=ON
for attempt in 1 2; do
  if build_all; then
    cat "$scratch/build.txt"
    fail "the build with a faulty program succeeded (attempt $attempt)"
  fi
  grep -q 'Please correct and try again.' "$scratch/build.txt" ||
    { cat "$scratch/build.txt"; fail "the build output lacks the report of vorel2"; }
done
[[ ! -e $build/vorel2/faulty_rom/faulty.log ]] || fail "a faulty program left a log behind"

echo "PASS"
