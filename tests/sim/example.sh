#!/usr/bin/env bash
# example.sh VOREL2 SIM ROOT SCRATCH NAME: runs the shipped example NAME with
# the stimulus and arguments of examples/NAME and checks its output against
# examples/NAME/expected.txt, which was worked out by hand from the source.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh" "$@"
name=$5
case_dir=$here/examples/$name

assemble "$name"
read -r -a args < "$case_dir/args"
stimulus=()
[[ -f $case_dir/stimulus.txt ]] && stimulus=(--stimulus "$case_dir/stimulus.txt")
status=0
"$sim" "${args[@]}" "${stimulus[@]}" --expect "$case_dir/expected.txt" "$scratch/$name/$name.hex" \
  > "$scratch/$name/out.txt" 2> "$scratch/$name/err.txt" || status=$?
[[ $status == 0 ]] || { cat "$scratch/$name/err.txt"; fail "vorel2-sim exited with $status"; }
[[ ! -s $scratch/$name/err.txt ]] || { cat "$scratch/$name/err.txt"; fail "stderr is not empty"; }
echo "PASS"
