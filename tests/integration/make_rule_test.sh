#!/usr/bin/env bash
# make_rule_test.sh <vorel2> <repository root> <scratch folder>
#
# Builds the Makefile in make_project/ with the pattern rule of docs/vorel2.mk:
# two programs in parallel, a second run that finds everything up to date, a
# rebuild after a template change, and a faulty program that must stop make.
set -euo pipefail
vorel2=$1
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
settings=(VOREL2="$vorel2" VOREL2_TEMPLATES=templates VOREL2_MK="$root/docs/vorel2.mk")

run_make() {
  make "${settings[@]}" "$@" > "$scratch/make.txt" 2>&1
}

echo "== first run, both programs in parallel"
run_make -j 4 all || { cat make.txt; fail "the first make failed"; }
expect_outputs out/blink blink
expect_outputs out/uart_tx uart_tx
cmp out/blink/blink.log "$root/tests/golden/example-blink/expected/files/blink.log" ||
  fail "blink.log differs from the log of the example"

echo "== second run finds everything up to date"
new_marker mark1
run_make -q all || fail "make -q reports outputs that are out of date"
run_make -j 4 all || { cat make.txt; fail "the second make failed"; }
changed=$(newer_files mark1 out)
[[ -z $changed ]] || fail "the second make rewrote: $changed"

echo "== a changed template makes both programs again"
new_marker mark2
echo '// local change for the rebuild check' >> templates/ROM_form.v
if run_make -q all; then fail "make -q does not see the changed template"; fi
run_make -j 4 all || { cat make.txt; fail "make after the template change failed"; }
for file in out/blink/blink.v out/uart_tx/uart_tx.v out/blink/blink.hex; do
  [[ $file -nt mark2 ]] || fail "$file was not made again after the template change"
done
grep -q 'local change for the rebuild check' out/uart_tx/uart_tx.v ||
  fail "uart_tx.v does not come from the changed template"

echo "== a faulty program stops make, also when made again"
for attempt in 1 2; do
  if run_make faulty; then
    cat make.txt
    fail "make of a faulty program succeeded (attempt $attempt)"
  fi
  grep -q 'Please correct and try again.' make.txt ||
    { cat make.txt; fail "the make output lacks the report of vorel2"; }
done

echo "PASS"
