#!/bin/bash
# The disassembly contract on real programs: every golden case that the
# assembler runs to "VOREL2 successful." and every shipped example is
# assembled, its .hex disassembled (once by plain names, once with the
# run's labels.txt), and the source assembled again: the image must come
# back word for word.
#
#   round_trip_cases.sh <vorel2> <vorel2-image> <source-root>
set -uo pipefail

vorel2=$(realpath "${1:?vorel2}")
image=$(realpath "${2:?vorel2-image}")
root=$(realpath "${3:?source root}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checked=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Disassembles <folder>/<base>.hex and assembles the source in a folder of
# its own; the new image must be the same.
round_trip() {
  local folder=$1 base=$2 what=$3 labels
  for labels in "" "$folder/labels.txt"; do
    local again=$folder/again
    rm -rf "$again" && mkdir -p "$again"
    cp "$root"/templates/ROM_form.* "$again"/
    if ! "$image" disasm "$folder/$base.hex" -o "$again/again.dvl" ${labels:+--labels "$labels"}; then
      fail "$what: disasm refused $base.hex"
      continue
    fi
    (cd "$again" && "$vorel2" again > console.txt < /dev/null)
    if ! cmp -s "$folder/$base.hex" "$again/again.hex"; then
      fail "$what: the disassembly${labels:+ with labels.txt} does not assemble back to $base.hex"
      tail -n 20 "$again/console.txt"
      continue
    fi
    checked=$((checked + 1))
  done
}

for case_dir in "$root"/tests/golden/vorel2/*/; do
  [[ -f $case_dir/args && -f $case_dir/expected/console ]] || continue
  grep -qx 'VOREL2 successful.' "$case_dir/expected/console" || continue
  name=$(basename "$case_dir")
  folder=$work/$name
  mkdir -p "$folder"
  [[ -d $case_dir/in ]] && cp -r "$case_dir/in/." "$folder/"
  if [[ -f $case_dir/shared-inputs ]]; then
    while IFS= read -r input; do
      [[ -n $input ]] && cp "$case_dir/$input" "$folder/"
    done < "$case_dir/shared-inputs"
  fi
  mapfile -t arguments < "$case_dir/args"
  (cd "$folder" && "$vorel2" "${arguments[@]}" > console.txt < /dev/null)
  # the output base, as the assembler forms it from the command tail
  tail=$(printf '%s ' "${arguments[@]}" | tr 'A-Z' 'a-z' | sed 's/^[ \t]*//; s/[ \t]*$//')
  base=${tail%.dvl}
  [[ -f $folder/$base.hex ]] || { fail "golden case $name: no $base.hex"; continue; }
  round_trip "$folder" "$base" "golden case $name"
done

for example in "$root"/examples/*.dvl; do
  base=$(basename "$example" .dvl)
  folder=$work/example-$base
  mkdir -p "$folder"
  cp "$example" "$root"/templates/ROM_form.* "$folder"/
  (cd "$folder" && "$vorel2" "$base" > console.txt < /dev/null)
  [[ -f $folder/$base.hex ]] || { fail "example $base: no $base.hex"; continue; }
  round_trip "$folder" "$base" "example $base"
done

echo "$checked round trips passed, $failures failed"
[[ $failures == 0 && $checked -gt 0 ]]
