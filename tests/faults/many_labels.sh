#!/usr/bin/env bash
# Line labels up to and beyond the table's 1000 rows: 1000 are accepted, and
# of ten thousand the 1001st is refused with its message; the listing then
# holds the 1000 stored labels.
source "$(dirname "$0")/lib.sh"

labels() { seq -f 'lab_%05.0f:' 1 "$1" | sed 's/$/\r/'; }   # label-only lines

CASE=thousand-labels-accepted
fresh_dir
{ labels 1000; printf 'RETURN\r\n'; } >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 0
printf '%s' "$SUCCESS" >want; expect_tail want
{ printf 'Table of addresses and their specified labels.\r\n\r\n'; seq -f '000  lab_%05.0f' 1 1000 | sed 's/$/\r/'; } >want
cmp -s labels.txt want || fail "$CASE: labels.txt does not list the 1000 labels at 000"
unchanged

CASE=ten-thousand-labels-refused-at-1001st
fresh_dir
{ labels 10000; printf 'RETURN\r\n'; } >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 1
# Pass 3 echoes the statement, then reports; the statement's record is kept.
{
  printf 'lab_01000: \nlab_01001: \n'
  printf '\nERROR - DVL file contains too many labels.\n'
  printf '        Assembler supports a maximum of  1000  labels.\n'
  printf '%s' "$CORRECT"
} >want
expect_tail want
expect_contains console.out $'\nPASS 3 - Resolving addresses and line labels\n'
grep -qF 'PASS 4' console.out && fail "$CASE: pass 4 ran after the error"
{ printf 'Table of addresses and their specified labels.\r\n\r\n'; seq -f '000  lab_%05.0f' 1 1000 | sed 's/$/\r/'; } >want
cmp -s labels.txt want || fail "$CASE: labels.txt does not list the first 1000 labels"
[[ $(crlf_lines pass3.dat) == 6006 ]] || fail "$CASE: pass3.dat is not 1001 records of six lines"
expect_absent pass4.dat "${OUTPUTS[@]}"
unchanged

finish
