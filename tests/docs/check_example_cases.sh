#!/usr/bin/env bash
# check_example_cases.sh <repository root>: every shipped example has a golden
# case, and that case runs the example and the templates as they are shipped
# (named in its shared-inputs, not copied).
set -euo pipefail
root=$1
status=0
for example in "$root"/examples/*.dvl; do
  name=$(basename "$example" .dvl)
  case=$root/tests/golden/vorel2/example-$name
  if [[ ! -f $case/shared-inputs ]]; then
    echo "examples/$name.dvl has no golden case tests/golden/vorel2/example-$name with shared-inputs"
    status=1
    continue
  fi
  for shipped in "examples/$name.dvl" templates/ROM_form.coe templates/ROM_form.vhd templates/ROM_form.v; do
    if ! grep -qxF "../../../../$shipped" "$case/shared-inputs"; then
      echo "tests/golden/vorel2/example-$name/shared-inputs does not name ../../../../$shipped"
      status=1
    fi
  done
done
exit $status
