#!/usr/bin/env bash
# make_rule_test.sh <vorel2-asm> <repository root> <scratch folder>
#
# Builds the Makefile in make_project/ with the pattern rule of docs/vorel2.mk:
# a plain make that builds the Makefile's own default goal (two programs in
# parallel into one folder) although the rule is included above it, a second run that finds everything
# up to date, a rebuild after a template change, a faulty program whose
# diagnostics stop make, and a missing assembler or template that stops make
# even when the outputs are up to date.
set -euo pipefail
asm=$1
root=$2
scratch=$3
source "$root/tests/integration/lib.sh"

if ! command -v make > /dev/null; then
  echo "make is not installed: skipped"
  exit 77
fi

rm -rf "$scratch"
mkdir -p "$scratch"
cp "$root/tests/integration/make_project/Makefile" "$scratch/"
set_up_sources "$scratch"
cd "$scratch"
settings=(VOREL2_ASM="$asm" VOREL2_TEMPLATES=templates VOREL2_MK="$root/docs/vorel2.mk")

run_make() {
  make "${settings[@]}" "$@" > "$scratch/make.txt" 2>&1
}

echo "== a plain make builds the Makefile's default goal, both programs in parallel"
run_make -j 4 || { cat make.txt; fail "the first make failed"; }
expect_outputs out blink
expect_outputs out uart_tx
expect_no_pass_files out .
cmp out/blink.log "$root/tests/golden/vorel2/example-blink/expected/files/blink.log" ||
  fail "blink.log differs from the log of the example"

echo "== second run finds everything up to date"
new_marker mark1
run_make -j 4 all || { cat make.txt; fail "the second make failed"; }
changed=$(newer_files mark1 out)
[[ -z $changed ]] || fail "the second make rewrote: $changed"
if grep -q 'vorel2-asm' make.txt; then fail "the second make ran vorel2-asm"; fi

echo "== a changed template makes both programs again"
new_marker mark2
echo '// local change for the rebuild check' >> templates/ROM_form.v
run_make -j 4 all || { cat make.txt; fail "make after the template change failed"; }
for file in out/blink.v out/uart_tx.v out/blink.hex; do
  [[ $file -nt mark2 ]] || fail "$file was not made again after the template change"
done
grep -q 'local change for the rebuild check' out/uart_tx.v ||
  fail "uart_tx.v does not come from the changed template"

echo "== a faulty program stops make with its diagnostics, also when made again"
for attempt in 1 2; do
  if run_make faulty; then
    cat make.txt
    fail "make of a faulty program succeeded (attempt $attempt)"
  fi
  grep -q "^src/faulty.dvl:2:13: error: unknown label 'nowhere'$" make.txt ||
    { cat make.txt; fail "the make output lacks the diagnostic of vorel2-asm"; }
done

echo "== VOREL2_FORMATS chooses the outputs, the image formats among them, without templates"
if ! make VOREL2_ASM="$asm" VOREL2_TEMPLATES=no-templates VOREL2_MK="$root/docs/vorel2.mk" \
     VOREL2_OUT=images VOREL2_FORMATS="hex mif ihex h" images/blink.h > make.txt 2>&1; then
  cat make.txt
  fail "make of the image formats failed"
fi
for ext in hex mif ihex h; do
  [[ -f images/blink.$ext ]] || fail "images/blink.$ext was not written"
done
[[ ! -e images/blink.v ]] || fail "a format outside VOREL2_FORMATS was written"

echo "== a missing vorel2-asm or template stops make although the outputs are up to date"
if make VOREL2_ASM="$scratch/no-such-asm" VOREL2_TEMPLATES=templates VOREL2_MK="$root/docs/vorel2.mk" \
     all > make.txt 2>&1; then
  fail "make succeeded without vorel2-asm"
fi
grep -q "vorel2.mk: '$scratch/no-such-asm' not found" make.txt || { cat make.txt; fail "no word of the missing vorel2-asm"; }
if make VOREL2_ASM="$asm" VOREL2_TEMPLATES=no-templates VOREL2_MK="$root/docs/vorel2.mk" \
     all > make.txt 2>&1; then
  fail "make succeeded without templates"
fi
grep -q "vorel2.mk: template 'no-templates/ROM_form.coe' not found" make.txt ||
  { cat make.txt; fail "no word of the missing templates"; }

echo "PASS"
