#!/usr/bin/env bash
# Peak memory of a run: the passes hold one record at a time, so a million
# lines need no more memory than ten thousand (within 1.2 times), and a
# 50 MB line costs a small multiple of its size (under 8 times).
source "$(dirname "$0")/lib.sh"

[[ -x /usr/bin/time ]] || { echo "/usr/bin/time (package time) is not installed"; exit 77; }
# AddressSanitizer keeps freed memory in quarantine and adds shadow memory:
# peak memory says nothing about the program itself in such a build.
if grep -qa __asan_init "$VOREL2"; then echo "peak memory is measured on builds without sanitizers"; exit 77; fi

# peak_kb ARGS...: runs vorel2 and prints its maximum resident set in KiB.
peak_kb() {
  /usr/bin/time -v -o time.out "$VOREL2" "$@" </dev/null >console.out 2>/dev/null
  echo $? >status.out
  sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' time.out
}
comment_program() {  # comment_program LINES
  seq -f '; comment line %07.0f of a program that is mostly comments' 1 "$1" | sed 's/$/\r/'
  printf 'start: LOAD s00, 01\r\nJUMP start\r\n'
}

CASE=rss-flat-in-the-number-of-lines
fresh_dir
comment_program 10000 >prog.dvl
small=$(peak_kb prog); STATUS=$(cat status.out); expect_status 0
comment_program 1000000 >prog.dvl
large=$(peak_kb prog); STATUS=$(cat status.out); expect_status 0
echo "peak RSS: 10^4 lines ${small} KiB, 10^6 lines ${large} KiB"
[[ -n $small && -n $large ]] || fail "$CASE: no peak RSS measured"
(( large * 10 <= small * 12 )) || fail "$CASE: 10^6 lines take ${large} KiB, more than 1.2 x ${small} KiB of 10^4 lines"

CASE=rss-of-a-fifty-megabyte-line
fresh_dir
n=$(( 50 * 1024 * 1024 ))
{ printf 'start: LOAD s00, 01 ;'; head -c "$n" /dev/zero | tr '\0' q; printf '\r\nJUMP start\r\n'; } >prog.dvl
big=$(peak_kb prog); STATUS=$(cat status.out); expect_status 0
echo "peak RSS: one 50 MB line ${big} KiB ($(( big * 100 / (n / 1024) )) % of the line)"
[[ -n $big ]] || fail "$CASE: no peak RSS measured"
(( big < 8 * n / 1024 )) || fail "$CASE: a 50 MB line takes ${big} KiB, not under 8 x 50 MB"

finish
