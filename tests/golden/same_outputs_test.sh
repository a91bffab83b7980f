#!/usr/bin/env bash
# same_outputs_test.sh <vorel2> <vorel2-asm> <repository root> <scratch folder>
#
# vorel2-asm runs the passes of vorel2, so it must write the same outputs.
# For every shipped example, and for every golden case of vorel2 that
# succeeds, this runs vorel2 as the case does and vorel2-asm -o OUT -T DIR on
# the same source, and compares the eight outputs byte for byte. vorel2-asm
# gets --name with vorel2's base name, which vorel2 makes lower case; a case
# whose base is no HDL name, which vorel2-asm refuses, is counted as skipped.
set -euo pipefail
vorel2=$(realpath "$1")
asm=$(realpath "$2")
root=$(realpath "$3")
scratch=$4

rm -rf "$scratch"
mkdir -p "$scratch"
compared=0 skipped=0 failed=0

# compare <label> <vorel2 folder> <vorel2-asm folder> <base>
compare() {
  local ext bad=0
  for ext in log coe vhd v m fmt hex dec; do
    if ! cmp -s "$2/$4.$ext" "$3/$4.$ext"; then
      echo "FAIL: $1: $4.$ext differs"
      bad=1
    fi
  done
  if [[ $bad == 0 ]]; then compared=$((compared + 1)); else failed=$((failed + 1)); fi
}

# run_both <label> <folder with the inputs> <command tail of vorel2>
run_both() {
  local label=$1 inputs=$2 tail=$3 work=$scratch/$1
  mkdir -p "$work/vorel2" "$work/asm"
  cp -R "$inputs/." "$work/vorel2/"
  (cd "$work/vorel2" && "$vorel2" $tail < /dev/null > console.txt) || {
    echo "FAIL: $label: vorel2 did not succeed"
    failed=$((failed + 1))
    return
  }
  # vorel2's source: the tail lower-cased and trimmed of blanks and TABs,
  # with ".dvl" unless it ends in it.
  local source
  source=$(printf '%s' "$tail" | tr 'A-Z' 'a-z' | sed 's/^[ \t]*//; s/[ \t]*$//')
  [[ $source == *.dvl ]] || source=$source.dvl
  local base=${source%.dvl}
  cp -R "$inputs/." "$work/asm/"
  local status=0
  (cd "$work/asm" && "$asm" -q -o out -T . --name "$base" "$source" < /dev/null > asm.txt 2>&1) || status=$?
  if [[ $status != 0 ]] && grep -q "invalid --name" "$work/asm/asm.txt"; then
    echo "skipped: $label: '$base' is no HDL name"
    skipped=$((skipped + 1))
    return
  fi
  [[ $status == 0 ]] || { cat "$work/asm/asm.txt"; echo "FAIL: $label: vorel2-asm failed"; failed=$((failed + 1)); return; }
  compare "$label" "$work/vorel2" "$work/asm/out" "$base"
}

for example in "$root"/examples/*.dvl; do
  name=$(basename "$example" .dvl)
  inputs=$scratch/inputs-example-$name
  mkdir -p "$inputs"
  cp "$example" "$root"/templates/ROM_form.* "$inputs/"
  run_both "example-$name" "$inputs" "$name.dvl"
done

for case_dir in "$root"/tests/golden/vorel2/*/; do
  case_dir=${case_dir%/}
  [[ -f $case_dir/args && -f $case_dir/expected/status ]] || continue
  [[ $(tr -d ' \n' < "$case_dir/expected/status") == 0 ]] || continue
  tail=$(paste -sd ' ' "$case_dir/args")
  [[ $tail != --* ]] || continue  # --help and --version assemble nothing
  name=$(basename "$case_dir")
  inputs=$scratch/inputs-$name
  mkdir -p "$inputs"
  [[ -d $case_dir/in ]] && cp -R "$case_dir/in/." "$inputs/"
  if [[ -f $case_dir/shared-inputs ]]; then
    while IFS= read -r line; do
      [[ -n $line ]] && cp "$case_dir/$line" "$inputs/"
    done < "$case_dir/shared-inputs"
  fi
  find "$inputs" -name .keep -delete
  run_both "$name" "$inputs" "$tail"
done

echo "same outputs: $compared passed, $failed failed, $skipped skipped"
[[ $failed == 0 && $compared -gt 0 ]]
