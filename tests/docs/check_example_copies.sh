#!/usr/bin/env bash
# check_example_copies.sh <repository root>: the golden case of every example
# runs a copy of the example and of the shipped templates; a copy that no
# longer equals its original would test something that is not shipped.
set -euo pipefail
root=$1
status=0
for example in "$root"/examples/*.dvl; do
  name=$(basename "$example" .dvl)
  case=$root/tests/golden/example-$name
  if [[ ! -d $case ]]; then
    echo "examples/$name.dvl has no golden case tests/golden/example-$name"
    status=1
    continue
  fi
  for pair in "$example:$case/in/$name.dvl" \
              "$root/templates/ROM_form.coe:$case/in/ROM_form.coe" \
              "$root/templates/ROM_form.vhd:$case/in/ROM_form.vhd" \
              "$root/templates/ROM_form.v:$case/in/ROM_form.v"; do
    if ! cmp -s "${pair%%:*}" "${pair#*:}"; then
      echo "${pair#*:} differs from ${pair%%:*}; copy it again (the case's expected files"
      echo "    do not depend on the templates)"
      status=1
    fi
  done
done
exit $status
