#!/usr/bin/env bash
# example.sh VOREL2 SIM ROOT SCRATCH NAME: runs the shipped example NAME with
# the stimulus and arguments of examples/NAME and checks its output against
# examples/NAME/expected.txt, which was worked out by hand from the source:
# once from the .hex that vorel2 writes, once from the .dvl itself, in a
# folder that holds nothing else and must hold nothing else afterwards.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh" "$@"
name=$5
case_dir=$here/examples/$name

read -r -a args < "$case_dir/args"
stimulus=()
[[ -f $case_dir/stimulus.txt ]] && stimulus=(--stimulus "$case_dir/stimulus.txt")

# run PROGRAM RESULTS: runs in the program's folder, the results elsewhere.
run() {
  local status=0
  (cd "$(dirname "$1")" && "$sim" "${args[@]}" "${stimulus[@]}" --expect "$case_dir/expected.txt" \
    "$(basename "$1")" > "$2.out" 2> "$2.err") || status=$?
  [[ $status == 0 ]] || { cat "$2.err"; fail "vorel2-sim $(basename "$1") exited with $status"; }
}

assemble "$name"
run "$scratch/$name/$name.hex" "$scratch/hex"
[[ ! -s $scratch/hex.err ]] || { cat "$scratch/hex.err"; fail "stderr is not empty"; }

source_only=$scratch/source-only
rm -rf "$source_only" && mkdir -p "$source_only"
cp "$root/examples/$name.dvl" "$source_only/"
run "$source_only/$name.dvl" "$scratch/dvl"
# stderr holds what vorel2-asm (beside vorel2 in the build) says about the
# source, its warnings, and nothing else.
(cd "$source_only" && "$(dirname "$vorel2")/vorel2-asm" --formats=hex -o "$scratch/asm-out" "$name.dvl" \
  > /dev/null 2> "$scratch/asm.err") || fail "vorel2-asm $name.dvl failed"
diff "$scratch/asm.err" "$scratch/dvl.err" || fail "stderr of the .dvl run is not what vorel2-asm says"
[[ $(ls -A "$source_only") == "$name.dvl" ]] || fail "the .dvl run left files: $(ls -A "$source_only")"
echo "PASS"
