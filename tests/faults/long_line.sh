#!/usr/bin/env bash
# A single source line of 50 MB: as a comment of a valid program, as an
# unknown instruction word, as blanks and TABs around an instruction, and as
# a line label. Lines have no length limit, so each run ends with its normal
# result, and the long text arrives whole in every file that shows it.
source "$(dirname "$0")/lib.sh"

N=$(( 50 * 1024 * 1024 ))
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }   # repeat CHAR COUNT

CASE=fifty-megabyte-comment
fresh_dir
{ printf 'start: LOAD s00, 01 ;'; repeat q "$N"; printf '\r\nJUMP start\r\n'; } >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 0
printf '%s' "$SUCCESS" >want; expect_tail want
expect_exists "${OUTPUTS[@]}"
# label_width 5, formatted_width 12 ("LOAD s00, 01"): the comment column is 21.
{ printf 'start: LOAD s00, 01 ;'; repeat q "$N"; printf '\r\n       JUMP start\r\n'; } >want
cmp -s prog.fmt want || fail "$CASE: prog.fmt is not the two expected lines"
# logformat_width 15 ("JUMP start[000]"): four blanks before the comment.
{ printf ' 000  00001  start: LOAD s00, 01    ;'; repeat q "$N"; printf '\r\n 001  34000         JUMP start[000]\r\n'; } >want
tail -n 2 prog.log | cmp -s - want || fail "$CASE: the statement lines of prog.log differ"
[[ $(head -n 2 prog.hex) == $'00001\r\n34000\r' ]] || fail "$CASE: prog.hex does not begin with 00001, 34000"
unchanged

CASE=fifty-megabyte-instruction-word
fresh_dir
{ repeat A "$N"; printf '\r\n'; } >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 1
{
  printf 'PASS 1 - Reading input DVL file\n\n'; repeat A "$N"; printf '\n'
  printf '\nPASS 2 - Testing Instructions\n\n'; repeat A "$N"; printf '\n'
  printf '\nERROR - '; repeat A "$N"; printf ' is not a valid instruction.\n'
  printf '%s' "$CORRECT"
} >want
expect_after_banner want
expect_exists pass1.dat pass2.dat constant.txt
expect_absent pass3.dat "${OUTPUTS[@]}"
unchanged

CASE=fifty-megabytes-of-blanks-around-return
fresh_dir
{ repeat ' ' $(( N / 2 )); repeat $'\t' $(( N / 2 )); printf 'RETURN'; repeat ' ' 1000; printf '\r\n'; } >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 0
printf '%s' "$SUCCESS" >want; expect_tail want
[[ $(cat prog.fmt) == $'  RETURN\r' ]] || fail "$CASE: prog.fmt is not the line '  RETURN'"
[[ $(head -n 1 prog.hex) == $'24000\r' ]] || fail "$CASE: prog.hex does not begin with 24000"
unchanged

CASE=fifty-megabyte-label
fresh_dir
{ repeat L "$N"; printf ': RETURN\r\n JUMP '; repeat L "$N"; printf '\r\n'; } >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 0
printf '%s' "$SUCCESS" >want; expect_tail want
# label_width is N: the second line's label part is N + 2 blanks.
{ repeat L "$N"; printf ': RETURN\r\n'; repeat ' ' $(( N + 2 )); printf 'JUMP '; repeat L "$N"; printf '\r\n'; } >want
cmp -s prog.fmt want || fail "$CASE: prog.fmt is not the two expected lines"
[[ $(head -n 2 prog.hex) == $'24000\r\n34000\r' ]] || fail "$CASE: prog.hex does not begin with 24000, 34000"
{ printf 'Table of addresses and their specified labels.\r\n\r\n000  '; repeat L "$N"; printf '\r\n'; } >want
cmp -s labels.txt want || fail "$CASE: labels.txt is not the one row"
unchanged

finish
