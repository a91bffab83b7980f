#!/usr/bin/env bash
# cmake_package_test.sh <build folder> <repository root> <scratch folder> <generator>
#
# Installs the build into a scratch prefix and builds the project in
# cmake_project/ against it with find_package(vorel2 CONFIG REQUIRED) and
# vorel2_assemble(): three programs in parallel, a second build that does
# nothing, rebuilds after a template and a source change, a faulty program
# whose diagnostics show in the build log, and the refusals at configure time.
set -euo pipefail
build_tree=$1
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
prefix=$scratch/prefix
cmake --install "$build_tree" --prefix "$prefix" > "$scratch/install.txt" 2>&1 ||
  { cat "$scratch/install.txt"; fail "cmake --install failed"; }
cp "$root/tests/integration/cmake_project/CMakeLists.txt" "$scratch/"
set_up_sources "$scratch"
build=$scratch/build
out=$build/vorel2

configure() {
  cmake -S "$scratch" -B "$build" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix" "$@" \
    > "$scratch/configure.txt" 2>&1 || { cat "$scratch/configure.txt"; fail "configure failed"; }
}
build_all() {
  cmake --build "$build" -j 4 > "$scratch/build.txt" 2>&1
}

echo "== first build, three programs in parallel"
configure
build_all || { cat "$scratch/build.txt"; fail "first build failed"; }
expect_outputs "$out" blink
expect_outputs "$out" uart_tx
[[ -f $build/images/blink_image.hex && -f $build/images/blink_image.dec ]] ||
  fail "the hex-only program did not write blink_image.hex and .dec"
[[ ! -e $build/images/blink_image.v ]] || fail "the hex-only program wrote more than asked"
expect_no_pass_files "$out" "$build/images"
for ext in mif mem memb ihex bin h; do
  "$prefix/bin/vorel2-image" convert "$out/blink.hex" "$scratch/blink.$ext" --name blink
  cmp "$build/images/blink.$ext" "$scratch/blink.$ext" ||
    fail "blink.$ext differs from what vorel2-image convert writes"
done
[[ -f $build/images/loop.hex && -f $build/images/loop.m ]] ||
  fail "the program named loop did not write loop.hex and loop.m"
cmp "$out/blink.log" "$root/tests/golden/vorel2/example-blink/expected/files/blink.log" ||
  fail "blink.log differs from the log of the example"
cmp "$out/blink.hex" "$build/images/blink_image.hex" || fail "the two images of blink differ"
grep -q 'module blink' "$out/blink.v" || fail "blink.v does not define the module blink"
grep -qx 'vorel2-asm 1.20' "$scratch/build.txt" || fail "vorel2::asm did not run"
grep -qx 'vorel2 1.20' "$scratch/build.txt" || fail "vorel2::vorel2 did not run"
grep -qx 'vorel2-image 1.20' "$scratch/build.txt" || fail "vorel2::image did not run"
grep -qx 'vorel2-sim 1.20' "$scratch/build.txt" || fail "vorel2::sim did not run"

echo "== second build does nothing"
new_marker "$scratch/mark1"
build_all || { cat "$scratch/build.txt"; fail "second build failed"; }
changed=$(newer_files "$scratch/mark1" "$out" "$build/images")
[[ -z $changed ]] || fail "the second build rewrote: $changed"
if grep -q 'Assembling' "$scratch/build.txt"; then fail "the second build ran vorel2-asm"; fi

echo "== a changed template makes the programs that use it again"
new_marker "$scratch/mark2"
echo '// local change for the rebuild check' >> "$scratch/templates/ROM_form.v"
build_all || { cat "$scratch/build.txt"; fail "build after the template change failed"; }
for file in "$out/blink.v" "$out/uart_tx.v" "$out/blink.hex"; do
  [[ $file -nt $scratch/mark2 ]] || fail "$file was not made again after the template change"
done
[[ ! $build/images/blink_image.hex -nt $scratch/mark2 ]] ||
  fail "the program without templates was made again after a template change"
grep -q 'local change for the rebuild check' "$out/blink.v" ||
  fail "blink.v does not come from the changed template"

echo "== a changed source makes only its own programs again"
new_marker "$scratch/mark3"
echo '; one more comment line' >> "$scratch/src/uart_tx.dvl"
build_all || { cat "$scratch/build.txt"; fail "build after the source change failed"; }
[[ $out/uart_tx.log -nt $scratch/mark3 ]] || fail "uart_tx was not assembled again"
[[ ! $out/blink.log -nt $scratch/mark3 ]] || fail "the change of uart_tx.dvl made blink again"
grep -q 'one more comment line' "$out/uart_tx.fmt" || fail "uart_tx.fmt lacks the new line"

echo "== a second program of the same name in one folder is refused when configuring"
if cmake -S "$scratch" -B "$scratch/build-same" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix" \
     -DWITH_SAME_NAME=ON > "$scratch/same.txt" 2>&1; then
  fail "a second program named blink in the folder of blink was accepted"
fi
grep -q "a program named 'blink' already writes into" "$scratch/same.txt" ||
  { cat "$scratch/same.txt"; fail "the refusal does not say why"; }

echo "== a name that a format of the program cannot take is refused when configuring"
refused() {
  local option=$1 message=$2
  if cmake -S "$scratch" -B "$scratch/build-name" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix" \
       "$option" > "$scratch/name.txt" 2>&1; then
    fail "configuring with $option succeeded"
  fi
  # CMake wraps the lines of a message.
  tr -s ' \n' '  ' < "$scratch/name.txt" | grep -qF "$message" ||
    { cat "$scratch/name.txt"; fail "no word of the name ($option)"; }
  rm -rf "$scratch/build-name"
}
refused -DWITH_VHDL_RESERVED_NAME=ON "vorel2_assemble: cannot take the name 'loop' for the VHDL entity: 'loop' is a reserved word of VHDL (which ignores letter case); give another with NAME"
refused -DWITH_C_KEYWORD_NAME=ON "vorel2_assemble: invalid --name: 'int' is a keyword of C; give another with NAME"

echo "== a version the package does not offer is refused"
mkdir -p "$scratch/newer"
printf 'cmake_minimum_required(VERSION 3.21)\nproject(newer NONE)\nfind_package(vorel2 2 CONFIG REQUIRED)\n' \
  > "$scratch/newer/CMakeLists.txt"
if cmake -S "$scratch/newer" -B "$scratch/newer/build" -DCMAKE_PREFIX_PATH="$prefix" \
     > "$scratch/newer.txt" 2>&1; then
  fail "find_package(vorel2 2) accepted the package of version 1.20"
fi

echo "== a faulty program fails the build with its diagnostics in the log, also when built again"
configure -DWITH_FAULTY=ON
for attempt in 1 2; do
  if build_all; then
    cat "$scratch/build.txt"
    fail "the build with a faulty program succeeded (attempt $attempt)"
  fi
  grep -q "src/faulty.dvl:2:13: error: unknown label 'nowhere'" "$scratch/build.txt" ||
    { cat "$scratch/build.txt"; fail "the build log lacks the diagnostic of vorel2-asm"; }
done
[[ ! -e $out/faulty.log ]] || fail "a faulty program left a log behind"

echo "PASS"
