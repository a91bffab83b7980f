# shellcheck shell=bash
# Shared by the example tests of vorel2-sim: arguments, failing, and an
# example assembled by the built vorel2 in a scratch folder (vorel2 writes
# its outputs beside the source and needs the templates there).
#
#   source lib.sh VOREL2 SIM ROOT SCRATCH
set -euo pipefail
vorel2=$1
# shellcheck disable=SC2034 # used by the scripts that source this file
sim=$2
root=$3
scratch=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# assemble NAME: leaves $scratch/NAME/NAME.hex.
assemble() {
  local name=$1 dir=$scratch/$1
  rm -rf "$dir" && mkdir -p "$dir"
  cp "$root/examples/$name.dvl" "$root"/templates/ROM_form.* "$dir/"
  (cd "$dir" && "$vorel2" "$name" < /dev/null > console.txt) || fail "vorel2 $name failed"
  [[ -s $dir/$name.hex ]] || { cat "$dir/console.txt"; fail "vorel2 wrote no $name.hex"; }
}
