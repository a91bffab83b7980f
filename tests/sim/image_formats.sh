#!/usr/bin/env bash
# image_formats.sh VOREL2 SIM ROOT SCRATCH: vorel2-sim reads every format
# vorel2-image writes. isr's image is converted by the built vorel2-image
# (beside vorel2) into each format, and each one runs with the stimulus of
# examples/isr against the same hand-derived expected output.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh" "$@"
image_tool=$(dirname "$vorel2")/vorel2-image

assemble isr
dir=$scratch/isr
read -r -a args < "$here/examples/isr/args"
for format in hex dec coe m mif mem memb ihex bin h v vhd; do
  "$image_tool" convert "$dir/isr.hex" "$dir/converted.$format" -T "$root/templates" --name isr \
    > "$dir/convert.txt" 2>&1 || { cat "$dir/convert.txt"; fail "vorel2-image convert to $format failed"; }
  status=0
  "$sim" "${args[@]}" --stimulus "$here/examples/isr/stimulus.txt" --expect "$here/examples/isr/expected.txt" \
    "$dir/converted.$format" > "$dir/out.txt" 2> "$dir/err.txt" || status=$?
  [[ $status == 0 ]] || { cat "$dir/err.txt"; fail "the $format image gave status $status"; }
  echo "$format: as expected"
done
echo "PASS"
