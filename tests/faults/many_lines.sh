#!/usr/bin/env bash
# A valid program of a million comment lines and one instruction: the run
# ends with success, and every line is carried through the passes into the
# reformatted source and the log.
source "$(dirname "$0")/lib.sh"

CASE=million-comment-lines
fresh_dir
{ seq -f '; comment line %07.0f of a long program' 1 1000000 | sed 's/$/\r/'; printf 'RETURN\r\n'; } >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 0
printf '%s' "$SUCCESS" >want; expect_tail want
# No labels: every line of prog.fmt starts with two blanks; a comment on a
# line without an instruction stands in the instruction column.
sed 's/^/  /' prog.dvl >want
cmp -s prog.fmt want || fail "$CASE: prog.fmt is not the source with two leading blanks"
[[ $(crlf_lines pass1.dat) == 5000005 ]] || fail "$CASE: pass1.dat is not 1000001 records of five lines"
[[ $(crlf_lines pass5.dat) == 10000010 ]] || fail "$CASE: pass5.dat is not 1000001 records of ten lines"
# Comment lines take the address of the next instruction, 000.
[[ $(tail -n 1 prog.log) == $' 000  24000    RETURN\r' ]] || fail "$CASE: the last log line is not the RETURN at 000"
# A comment-only line: address, seven blanks for the code, two for the label
# part; the comment starts in column 16.
printf -v want_line ' 000%11s; comment line 0000001 of a long program\r' ""
[[ $(sed -n 7p prog.log) == "$want_line" ]] ||
  fail "$CASE: the first statement line of prog.log differs"
[[ $(crlf_lines prog.log) == 1000007 ]] || fail "$CASE: prog.log is not six header lines and 1000001 statement lines"
[[ $(head -n 1 prog.hex) == $'24000\r' ]] || fail "$CASE: prog.hex does not begin with 24000"
unchanged

finish
