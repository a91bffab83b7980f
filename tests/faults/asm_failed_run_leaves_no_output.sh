#!/usr/bin/env bash
# A vorel2-asm run that fails leaves none of its outputs: each output is
# written under a temporary name beside it and put in place only when the
# whole run has succeeded, so a template fault in pass 8 or 9, or an output
# that cannot be written, leaves neither the outputs of the passes before it
# (.fmt, .log, .coe), nor the map, nor a temporary file, and the outputs of an earlier run
# are gone as well. A run that succeeds leaves exactly its outputs.
#   asm_failed_run_leaves_no_output.sh <vorel2-asm> <repo-root>
source "$(dirname "$0")/lib.sh"

# listing <folder>: the names in it, one a line, sorted.
listing() { (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort); }
outputs=$(printf 'blink.%s\n' coe dec fmt hex log m v vhd | LC_ALL=C sort)

fresh_dir
cp "$ROOT/examples/blink.dvl" .
"$VOREL2" -q -o out -T . blink.dvl || fail "blink.dvl was not assembled"
[[ $(listing out) == "$outputs" ]] || fail "a successful run left: $(listing out)"

# A tag that no template may hold, in the VHDL template (pass 8) and then in
# the Verilog one (pass 9): the outputs of the passes before are written by
# then, and must not stay.
for template in ROM_form.vhd ROM_form.v; do
  fresh_dir
  cp "$ROOT/examples/blink.dvl" .
  "$VOREL2" -q -o out -T . blink.dvl || fail "blink.dvl was not assembled"
  printf '{bad_tag}\n' >> "$template"
  if "$VOREL2" -q -o out -T . --map out/blink.json blink.dvl 2> err.txt; then
    fail "a run with a bad tag in $template succeeded"
  fi
  grep -q "error: " err.txt || fail "no error for the bad tag in $template: $(cat err.txt)"
  [[ -z $(listing out) ]] || fail "a template fault in $template left: $(listing out)"
done

# An output that cannot be written (a folder stands in its place) fails the
# run after others are written; only the folder, not the run's, stays.
fresh_dir
cp "$ROOT/examples/blink.dvl" .
mkdir -p out/blink.log
if "$VOREL2" -q -o out -T . blink.dvl 2> err.txt; then
  fail "a run whose log is a folder succeeded"
fi
[[ $(listing out) == blink.log ]] || fail "a run that could not write its log left: $(listing out)"

# -Werror: a warning fails the run before anything is written.
fresh_dir
printf 'start: LOAD s00, 01\n       JUMP start\nspare: RETURN\n' > warned.dvl
"$VOREL2" -q -o out --formats=hex,fmt,log warned.dvl 2> /dev/null ||
  fail "warned.dvl was not assembled without -Werror"
if "$VOREL2" -q -Werror -o out --formats=hex,fmt,log --map out/warned.json warned.dvl 2> /dev/null; then
  fail "-Werror let a warning pass"
fi
[[ -z $(listing out) ]] || fail "a run failed by -Werror left: $(listing out)"
finish
