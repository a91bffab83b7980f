#!/usr/bin/env bash
# vorel2-asm leaves nothing of its own in the temporary folder whatever the
# run comes to: success, errors in the source, a fatal condition, a reader
# that closes the pipe of the diagnostics early, and a signal. With
# --keep-intermediate its pass files stay in DIR/NAME.work/ instead. A closed
# standard output ends it quietly with status 1, SIGINT and SIGTERM with 130
# and 143.
#   asm_private_folder.sh <vorel2-asm> <repo-root>
source "$(dirname "$0")/lib.sh"

# The temporary folder lies outside the working folder, which fresh_dir
# empties: a run must find it there to be able to leave something in it.
tmp=$(mktemp -d -t vorel2-asm-tmpdir.XXXXXX)
trap 'cleanup; rm -rf "$tmp"' EXIT
# runs vorel2-asm with its temporary folders in $tmp
asm() { TMPDIR=$tmp "$VOREL2" "$@"; }
left_over() { find "$tmp" -mindepth 1 -maxdepth 1 -print; }
check_clean() {
  local left
  [[ -d $tmp ]] || fail "$1: the temporary folder $tmp is gone"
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

# A source without warnings: whatever stands on stderr is the run's fault.
write_count_dvl
CASE="a closed standard output"
expect_quiet_closed_stdout 1 env TMPDIR="$tmp" "$VOREL2" --version
expect_quiet_closed_stdout 1 env TMPDIR="$tmp" "$VOREL2" --help
expect_quiet_closed_stdout 1 env TMPDIR="$tmp" "$VOREL2" -o closed count.dvl
check_clean "$CASE"

CASE="signals"
for signal in INT TERM; do
  want=$([[ $signal == INT ]] && echo 130 || echo 143)
  TMPDIR=$tmp interrupted "$signal" "$VOREL2" -q -o signalled count.dvl
  expect_status "$want"
  [[ -s stderr.out ]] && fail "$CASE: SIG$signal: stderr: $(head -c 200 stderr.out)"
  check_clean "$CASE: SIG$signal"
  # While the source is read, before any output is begun (not in a build
  # linked dynamically, as a sanitizer build is: its loader reads too, before
  # the program can take a signal).
  grep -qa __asan_init "$VOREL2" && continue
  INTERRUPTED_AT=read TMPDIR=$tmp interrupted "$signal" "$VOREL2" -q -o signalled count.dvl
  expect_status "$want"
  [[ -s stderr.out ]] && fail "$CASE: SIG$signal while reading: stderr: $(head -c 200 stderr.out)"
  check_clean "$CASE: SIG$signal while reading"
done
finish
