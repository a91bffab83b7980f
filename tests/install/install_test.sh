#!/usr/bin/env bash
# install_test.sh <build folder> <repository root> <scratch folder>
#
# Installs the build into a scratch prefix and uses it as a user would: the
# installed programs, man pages, templates, CMake package, licence and documents
# are where they belong; the installed vorel2 assembles an example with the
# installed templates copied next to it, and the installed vorel2-asm finds
# the installed templates by itself, also after the installation has moved.
set -euo pipefail
build=$1
root=$2
scratch=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" > "$scratch.install.txt" 2>&1 ||
  { cat "$scratch.install.txt"; fail "cmake --install failed"; }

for file in bin/vorel2 bin/vorel2-asm share/man/man1/vorel2.1 share/man/man1/vorel2-asm.1 \
            bin/vorel2-sim share/man/man1/vorel2-sim.1 \
            share/vorel2/templates/ROM_form.coe share/vorel2/templates/ROM_form.vhd \
            share/vorel2/templates/ROM_form.v share/vorel2/vorel2.mk \
            lib/cmake/vorel2/vorel2Config.cmake lib/cmake/vorel2/vorel2ConfigVersion.cmake \
            lib/cmake/vorel2/vorel2Targets.cmake lib/cmake/vorel2/Vorel2.cmake \
            share/doc/vorel2/README.md share/doc/vorel2/LICENSE; do
  [[ -f $prefix/$file ]] || fail "$file was not installed"
done
for example in "$root"/examples/*.dvl; do
  cmp -s "$example" "$prefix/share/doc/vorel2/examples/${example##*/}" ||
    fail "examples/${example##*/} is not installed as it is shipped"
done
[[ -x $prefix/bin/vorel2 ]] || fail "bin/vorel2 is not executable"
[[ -x $prefix/bin/vorel2-asm ]] || fail "bin/vorel2-asm is not executable"
for template in ROM_form.coe ROM_form.vhd ROM_form.v; do
  cmp -s "$root/templates/$template" "$prefix/share/vorel2/templates/$template" ||
    fail "the installed $template differs from templates/$template"
done

work=$scratch/project
mkdir -p "$work"
cp "$prefix"/share/vorel2/templates/ROM_form.* "$work/"
cp "$root/examples/isr.dvl" "$work/"
status=0
(cd "$work" && "$prefix/bin/vorel2" isr < /dev/null > console.txt) || status=$?
[[ $status == 0 ]] || { cat "$work/console.txt"; fail "the installed vorel2 exited with $status"; }
for ext in fmt log coe vhd v m hex dec; do
  [[ -s $work/isr.$ext ]] || fail "isr.$ext was not written"
done
tail -n 5 "$work/console.txt" | grep -qx 'VOREL2 successful.' ||
  fail "the console does not end with the success lines"
cmp "$work/isr.log" "$root/tests/golden/vorel2/example-isr/expected/files/isr.log" ||
  fail "isr.log differs from the log of the example"
grep -q 'entity isr is' "$work/isr.vhd" || fail "isr.vhd does not define the entity isr"

# vorel2-image: its man page and the readmem ROMs are installed, and without
# -T, from a folder without templates and with no $VOREL2_TEMPLATES, it finds
# the templates installed beside it.
for file in bin/vorel2-image share/man/man1/vorel2-image.1 share/vorel2/templates/readmem/ROM_form.v \
            share/vorel2/templates/readmem/ROM_form.vhd share/vorel2/templates/readmem/ROM_form.coe; do
  [[ -f $prefix/$file ]] || fail "$file was not installed"
done
images=$scratch/images
mkdir -p "$images"
cp "$work/isr.hex" "$images/"
(cd "$images" && env -u VOREL2_TEMPLATES "$prefix/bin/vorel2-image" convert isr.hex isr.vhd) ||
  fail "the installed vorel2-image did not find the installed templates"
cmp "$images/isr.vhd" "$work/isr.vhd" || fail "vorel2-image's isr.vhd differs from vorel2's"

# vorel2-lsp: installed, it answers initialize and ends with status 0 after
# shutdown and exit; the VS Code extension beside the other editor files
# comes without any npm packages.
[[ -x $prefix/bin/vorel2-lsp ]] || fail "bin/vorel2-lsp was not installed"
[[ -f $prefix/share/vorel2/editors/vscode/extension.js ]] || fail "the VS Code extension was not installed"
[[ ! -e $prefix/share/vorel2/editors/vscode/node_modules ]] || fail "node_modules was installed"
lsp_message() { printf 'Content-Length: %d\r\n\r\n%s' "${#1}" "$1"; }
lsp_answer=$({ lsp_message '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}}'
               lsp_message '{"jsonrpc":"2.0","id":2,"method":"shutdown"}'
               lsp_message '{"jsonrpc":"2.0","method":"exit"}'; } | "$prefix/bin/vorel2-lsp") ||
  fail "the installed vorel2-lsp did not end with status 0 after shutdown and exit"
grep -q '"serverInfo":{"name":"vorel2-lsp","version":"1.20"}' <<< "$lsp_answer" ||
  fail "the installed vorel2-lsp did not answer initialize: $lsp_answer"

# vorel2-asm without -T, on a source in a folder without templates.
asm_work=$scratch/asm-project
mkdir -p "$asm_work/src"
cp "$root/examples/isr.dvl" "$asm_work/src/"
check_asm_run() {
  local asm=$1 out=$2
  (cd "$asm_work" && env -u VOREL2_TEMPLATES "$asm" -o "$out" src/isr.dvl < /dev/null > console.txt 2>&1) ||
    { cat "$asm_work/console.txt"; fail "$asm failed"; }
  grep -qx 'src/isr.dvl: .* of 1024 words, last address 3FF' "$asm_work/console.txt" ||
    { cat "$asm_work/console.txt"; fail "$asm printed no summary line"; }
  for ext in log vhd v coe; do
    cmp -s "$asm_work/$out/isr.$ext" "$work/isr.$ext" || fail "$out/isr.$ext differs from vorel2's"
  done
}
check_asm_run "$prefix/bin/vorel2-asm" out
moved=$scratch/moved
mv "$prefix" "$moved"
check_asm_run "$moved/bin/vorel2-asm" out-moved
echo "PASS"
