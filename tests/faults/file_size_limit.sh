#!/usr/bin/env bash
# A file size limit (RLIMIT_FSIZE) reached while writing: the write is
# refused, the run reports "err number = 61" (disk full) and ends directly
# with status 1; it is not killed by SIGXFSZ. What was written stays.
source "$(dirname "$0")/lib.sh"

command -v prlimit >/dev/null || { echo "prlimit is not available"; exit 77; }
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }

# check_disk_full PREFIX-FILE: the console after the banner is the text of
# PREFIX-FILE, then the report of code 61; the run ended there.
check_disk_full() {
  { cat "$1"; unexpected_report 61; } >want
  local n
  n=$(wc -c <want)
  if ! after_banner | head -c "$n" | cmp -s - want; then
    fail "$CASE: the console does not show the code 61 report where expected"
    after_banner | tail -n 14 | cut -c1-100 >&2
  fi
  grep -qF 'VOREL2 complete.' console.out && fail "$CASE: the completion lines follow a direct end"
  return 0
}

# The log is the first file over the limit: a 2000-character label makes
# every line of prog.fmt and prog.log 2000 characters wide, while pass5.dat
# holds the label once. prog.fmt is 200 lines of 2010 bytes = 402000 bytes;
# prog.log is larger by its header and 13 bytes of address and code a line.
CASE=log-exceeds-the-limit
fresh_dir
label=$(repeat L 2000)
{ printf '%s: RETURN\r\n' "$label"; for (( i = 1; i < 200; i++ )); do printf 'RETURN\r\n'; done; } >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
PREFIX="prlimit --fsize=403000" run prog
expect_status 1
# The console echoes 200 statements in each of passes 1 to 4; it is compared
# from the pass 5 heading on.
{
  printf 'PASS 5 - Writing reformatted DVL file to <dvl_name>.fmt\n\n'
  printf "\nPASS 6 - Writing assembler log file 'prog.log'.\n\n"
  unexpected_report 61
} >want
sed -n '/^PASS 5 /,$p' console.out | head -c "$(wc -c <want)" | cmp -s - want ||
  { fail "$CASE: no code 61 report after the pass 6 heading"; tail -n 14 console.out >&2; }
grep -qF 'VOREL2 complete.' console.out && fail "$CASE: the completion lines follow a direct end"
[[ $(wc -c <prog.fmt) == 402000 ]] || fail "$CASE: prog.fmt is not complete (402000 bytes)"
size=$(wc -c <prog.log)
(( size > 0 && size <= 403000 )) || fail "$CASE: prog.log has $size bytes, expected a part of at most 403000"
expect_absent prog.coe
unchanged

# The coefficient file is the first over the limit: a one-line program, a
# header of 63 bytes and 64 rows of 113 bytes give 7295 bytes.
CASE=coefficient-file-exceeds-the-limit
fresh_dir
printf 'RETURN\r\n' >prog.dvl
printf 'memory_initialization_radix=16;\r\nmemory_initialization_vector=\r\n' >ROM_form.coe
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
PREFIX="prlimit --fsize=7000" run prog
expect_status 1
{
  printf 'PASS 1 - Reading input DVL file\n\nRETURN\n'
  printf '\nPASS 2 - Testing Instructions\n\nRETURN\n'
  printf '\nPASS 3 - Resolving addresses and line labels\n\nRETURN\n'
  printf '\nPASS 4 - Resolving Operands\n\n000 RETURN\n'
  printf '\nPASS 5 - Writing reformatted DVL file to <dvl_name>.fmt\n\n'
  printf "\nPASS 6 - Writing assembler log file 'prog.log'.\n\n"
  printf "\nPASS 7 - Writing coefficient file 'prog.coe'.\n\n"
} >prefix
check_disk_full prefix
expect_exists prog.log prog.fmt prog.coe
size=$(wc -c <prog.coe)
(( size <= 7000 )) || fail "$CASE: prog.coe has $size bytes, over the limit"
expect_absent prog.vhd prog.v prog.m prog.hex prog.dec
unchanged

# The first intermediate file is over the limit: pass 1 fails while it writes
# "pass1.dat"; the report follows the statements echoed so far directly.
CASE=first-pass-file-exceeds-the-limit
fresh_dir
seq -f '; comment line %05.0f of sixty characters, give or take a few' 1 5000 | sed 's/$/\r/' >prog.dvl
save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
PREFIX="prlimit --fsize=100000" run prog
expect_status 1
expect_contains console.out "$(unexpected_report 61 | head -n 2)"
line=$(grep -n '^err number =  61 $' console.out | cut -d: -f1)
[[ -n $line ]] && [[ $(sed -n "$(( line - 1 ))p" console.out) == '; comment line '* ]] ||
  fail "$CASE: the report does not follow an echoed source line directly"
grep -qF 'PASS 2' console.out && fail "$CASE: pass 2 ran after the report"
size=$(wc -c <pass1.dat)
(( size <= 100000 )) || fail "$CASE: pass1.dat has $size bytes, over the limit"
unchanged

finish
