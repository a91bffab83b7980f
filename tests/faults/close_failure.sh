#!/usr/bin/env bash
# A close that fails (EIO: data that never reached the disk) on the real OS
# layer, not on a double of it: strace makes every close of the run fail, as
# no preloaded library could in programs linked statically. vorel2 reports
# code 57 and never "VOREL2 successful."; vorel2-image and vorel2-sim name
# the output with the system's reason and leave nothing under its name.
#   close_failure.sh <vorel2> <repo-root>   (vorel2-image and vorel2-sim beside it)
source "$(dirname "$0")/lib.sh"
command -v strace >/dev/null || { echo "strace is missing: skipped"; exit 77; }
# A sanitizer build is linked dynamically: the loader's own closes would fail.
if grep -qa __asan_init "$VOREL2"; then echo "measured on builds without sanitizers"; exit 77; fi
BIN=$(dirname "$VOREL2")
failing_close() { strace -f -qq -o /dev/null -e trace=close -e inject=close:error=EIO "$@"; }

CASE="vorel2"
fresh_dir
cp "$ROOT/examples/blink.dvl" prog.dvl
PREFIX="strace -f -qq -o /dev/null -e trace=close -e inject=close:error=EIO" run prog
expect_status 1
expect_contains console.out "err number =  57 "
grep -q "VOREL2 successful." console.out && fail "$CASE: the run says it succeeded"

CASE="vorel2-image"
fresh_dir
cp "$ROOT/tests/interop/image.hex" a.hex
failing_close "$BIN/vorel2-image" convert a.hex out.mif 2>stderr.out
STATUS=$?
expect_status 1
[[ $(cat stderr.out) == "vorel2-image: out.mif: Input/output error" ]] ||
  fail "$CASE: stderr: $(head -c 200 stderr.out)"
left=$(left_beside a.hex)
[[ -z $left ]] || fail "$CASE: left behind: $left"
# A write to the standard output that fails is told as such.
strace -f -qq -o /dev/null -e trace=write -e inject=write:error=EIO:when=1 \
  "$BIN/vorel2-image" info a.hex >/dev/null 2>stderr.out
STATUS=$?
expect_status 1
[[ $(cat stderr.out) == "vorel2-image: standard output: Input/output error" ]] ||
  fail "$CASE: stderr of a failed write to stdout: $(head -c 200 stderr.out)"
# A file size limit is a file too large, not a full disk.
(ulimit -f 1 && "$BIN/vorel2-image" convert a.hex out.v -T "$ROOT/templates" 2>stderr.out)
STATUS=$?
expect_status 1
[[ $(cat stderr.out) == "vorel2-image: out.v: File too large" ]] ||
  fail "$CASE: stderr under a file size limit: $(head -c 200 stderr.out)"
left=$(left_beside a.hex)
[[ -z $left ]] || fail "$CASE: a file size limit left behind: $left"

CASE="vorel2-sim"
printf 'loop: ADD s00, 01\n      JUMP loop\n' > spin.dvl
failing_close "$BIN/vorel2-sim" --cycles 100 --vcd out.vcd spin.dvl >/dev/null 2>stderr.out
STATUS=$?
expect_status 2
[[ $(cat stderr.out) == "vorel2-sim: out.vcd: Input/output error" ]] ||
  fail "$CASE: stderr: $(head -c 200 stderr.out)"
left=$(left_beside a.hex spin.dvl)
[[ -z $left ]] || fail "$CASE: left behind: $left"
finish
