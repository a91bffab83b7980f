#!/usr/bin/env bash
# vorel2-asm keeps its pass files in a private temporary folder that is
# removed whatever the run comes to: success, errors in the source, a fatal
# condition, and a reader that closes the pipe of the diagnostics early.
# With --keep-intermediate they stay in DIR/NAME.work/ instead.
#   asm_private_folder.sh <vorel2-asm> <repo-root>
source "$(dirname "$0")/lib.sh"

tmp=$WORK/tmp
mkdir -p "$tmp"
# runs vorel2-asm with its temporary folders in $tmp
asm() { TMPDIR=$tmp "$VOREL2" "$@"; }
left_over() { find "$tmp" -mindepth 1 -maxdepth 1 -print; }
check_clean() {
  local left
  left=$(left_over)
  [[ -z $left ]] || fail "$1 left behind: $left"
  rm -rf "${tmp:?}"/*
}

fresh_dir
cp "$ROOT/examples/blink.dvl" .
asm -q -o out blink.dvl 2> /dev/null || fail "blink.dvl was not assembled"
check_clean "a successful run"

awk 'BEGIN { for (i = 0; i < 20000; i++) print "  FOO s00" }' > faulty.dvl
asm --formats=hex faulty.dvl 2> /dev/null && fail "faulty.dvl was accepted"
check_clean "a run with errors"

: > empty.dvl
asm --formats=hex empty.dvl 2> /dev/null && fail "empty.dvl was accepted"
check_clean "a fatal condition"

# head stops reading after a few bytes; the next writes hit a closed pipe.
asm --formats=hex faulty.dvl 2>&1 | head -c 64 > /dev/null
status=${PIPESTATUS[0]}
[[ $status == 1 ]] || fail "a run writing into a closed pipe ended with status $status, not 1"
check_clean "a run writing into a closed pipe"

asm -q --keep-intermediate -o kept blink.dvl 2> /dev/null || fail "--keep-intermediate run failed"
check_clean "a run with --keep-intermediate"
for file in pass1.dat pass2.dat pass3.dat pass4.dat pass5.dat constant.txt labels.txt; do
  [[ -f kept/blink.work/$file ]] || fail "--keep-intermediate did not keep $file"
done
[[ ! -e pass1.dat ]] || fail "a pass file was written into the working directory"
finish
