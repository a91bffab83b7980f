#!/usr/bin/env bash
# Sources of binary bytes: NUL, 0xFF, lone CR, Ctrl-Z and pseudo-random
# garbage. NUL bytes reach "pass1.dat" and are dropped when it is read back;
# CR alone ends a line; Ctrl-Z ends the file. Every run ends with its defined
# result and leaves the source and the templates as they were.
source "$(dirname "$0")/lib.sh"

# The console of passes 5 to 11 and the closing lines of a successful run.
passes_5_to_11() {
  printf '\nPASS 5 - Writing reformatted DVL file to <dvl_name>.fmt\n\n'
  printf "\nPASS 6 - Writing assembler log file 'prog.log'.\n\n"
  printf "\nPASS 7 - Writing coefficient file 'prog.coe'.\n\n"
  printf "\nPASS 8 - Writing VHDL memory definition file 'prog.vhd'.\n\n"
  printf "\nPASS 9 - Writing Verilog memory definition file 'prog.v'.\n\n"
  printf "\nPASS 10 - Writing Halvorn memory definition file 'prog.m'.\n\n"
  printf "\nPASS 11 - Writing memory definition files 'prog.hex' and 'prog.dec'.\n\n"
  printf '%s' "$SUCCESS"
}

# check_unexpected CODE: the console after the banner is PREFIX (in ./prefix),
# then the report of CODE with its contact block, and nothing after it.
check_unexpected() {
  { cat prefix; unexpected_report "$1"; } >want
  local n
  n=$(wc -c <want)
  head -c "$n" <(after_banner) | cmp -s - want || { fail "$CASE: console does not show the report of code $1"; after_banner | head -n 12 >&2; }
  # Contact lines: two lines of nine blanks and text, an empty line, the
  # e-mail line and an empty line (five lines); then the run has ended.
  local rest
  rest=$(after_banner | tail -c +$(( n + 1 )) | od -An -c | tr -s ' \n' ' ')
  after_banner | tail -c +$(( n + 1 )) | grep -qE '^         email: ' || fail "$CASE: no e-mail contact line"
  [[ $(after_banner | tail -c +$(( n + 1 )) | wc -l) == 5 ]] || fail "$CASE: the contact block is not five lines: $rest"
  grep -qF 'VOREL2 complete.' console.out && fail "$CASE: a direct end shows the completion lines"
  return 0
}

CASE=nul-bytes-only
fresh_dir
printf '\0\0\0\r\n' >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 0
{
  printf 'PASS 1 - Reading input DVL file\n\n\0\0\0\n'
  printf '\nPASS 2 - Testing Instructions\n\n\n'
  printf '\nPASS 3 - Resolving addresses and line labels\n\n\n'
  printf '\nPASS 4 - Resolving Operands\n\n000 \n'
  passes_5_to_11
} >want
expect_after_banner want
[[ $(cat prog.fmt) == $'  \r' ]] || fail "$CASE: prog.fmt is not one line of two blanks"
[[ $(sort -u prog.hex) == $'00000\r' ]] || fail "$CASE: prog.hex is not all 00000"
unchanged

CASE=nul-inside-an-instruction
fresh_dir
printf 'LO\x00AD s0\x000, 0\x001\r\n' >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 0
printf '%s' "$SUCCESS" >want; expect_tail want
[[ $(head -n 2 prog.hex) == $'00001\r\n00000\r' ]] || fail "$CASE: prog.hex does not begin with 00001 (LOAD s00, 01)"
[[ $(cat prog.fmt) == $'  LOAD s00, 01\r' ]] || fail "$CASE: prog.fmt is not '  LOAD s00, 01'"
unchanged

CASE=high-bytes-as-instruction
fresh_dir
printf '\xff\xfe\x80\xff\r\nRETURN\r\n' >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 1
{
  printf 'PASS 1 - Reading input DVL file\n\n\xff\xfe\x80\xff\nRETURN\n'
  printf '\nPASS 2 - Testing Instructions\n\n\xff\xfe\x80\xff\n'
  printf '\nERROR - \xff\xfe\x80\xff is not a valid instruction.\n'
  printf '%s' "$CORRECT"
} >want
expect_after_banner want
unchanged

CASE=lone-carriage-returns-only
fresh_dir
printf '\r\r\r\r\r' >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 1
printf 'PASS 1 - Reading input DVL file\n\n\nPASS 2 - Testing Instructions\n\n' >prefix
check_unexpected 62
expect_exists pass1.dat
[[ -s pass1.dat ]] && fail "$CASE: pass1.dat is not empty"
unchanged

CASE=lone-carriage-return-line-ends
fresh_dir
printf 'start: LOAD s00, 01\rJUMP start\r\r' >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 0
[[ $(head -n 2 prog.hex) == $'00001\r\n34000\r' ]] || fail "$CASE: prog.hex does not begin with 00001, 34000"
[[ $(crlf_lines prog.fmt) == 2 ]] || fail "$CASE: prog.fmt is not two lines"
unchanged

CASE=ctrl-z-as-first-byte
fresh_dir
printf '\x1aLOAD s00, 01\r\n' >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 1
printf 'PASS 1 - Reading input DVL file\n\n' >prefix
check_unexpected 62
unchanged

CASE=ctrl-z-hides-garbage
fresh_dir
printf 'RETURN\r\n\x1a\xff\0garbage that is never read\r\n' >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 0
[[ $(cat prog.fmt) == $'  RETURN\r' ]] || fail "$CASE: prog.fmt is not the one line '  RETURN'"
unchanged

# Pseudo-random bytes from a fixed seed (the same garbage on every machine),
# once with Ctrl-Z bytes removed so that the whole file is read.
garbage() {  # garbage SEED COUNT
  printf "%b" "$(awk -v x="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) { x = (x * 75 + 74) % 65537; printf "\\x%02x", x % 256 } }')"
}
for seed in 1 2 3; do
  CASE=random-garbage-$seed
  fresh_dir
  if (( seed == 3 )); then garbage "$seed" 65536 | tr -d '\032' >prog.dvl; else garbage "$seed" 65536 >prog.dvl; fi
  save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
  run prog
  expect_status 1
  printf '%s' "$CORRECT" >want; expect_tail want
  expect_contains console.out $'\nERROR - '
  unchanged
done

finish
