#!/usr/bin/env bash
# Directories where the run expects files: the source, an output or
# intermediate file that the clean-up must remove, and each template. The
# file layer refuses them as path/file access errors (code 75): the report,
# the completion lines, status 1, and no crash.
source "$(dirname "$0")/lib.sh"

PROGRAM=$'start: LOAD s00, 01\r\nJUMP start\r\n'

CASE=source-is-a-directory
fresh_dir
mkdir prog.dvl
printf 'old log\r\n' >prog.log
save prog.log ROM_form.vhd ROM_form.v ROM_form.coe
run prog
expect_status 1
printf '%s%s' "$ACCESS_REPORT" "$COMPLETE" >want
expect_after_banner want
[[ -d prog.dvl ]] || fail "$CASE: the source directory is gone"
expect_absent pass1.dat
unchanged   # the source is opened before anything is removed: prog.log stays

# The clean-up removes, in this order, the files below; one of them is a
# directory. Those before it are gone, it and those after it stay.
CLEANUP=(pass1.dat pass2.dat pass3.dat pass4.dat pass5.dat constant.txt labels.txt
         prog.log prog.coe prog.fmt prog.hex prog.dec prog.vhd prog.v prog.m)
for blocked in pass1.dat prog.log prog.m; do
  for kind in empty full; do
    CASE=output-$blocked-is-an-$kind-directory
    [[ $kind == full ]] && CASE=output-$blocked-is-a-directory-with-a-file
    fresh_dir
    printf '%s' "$PROGRAM" >prog.dvl
    for f in "${CLEANUP[@]}"; do
      if [[ $f == "$blocked" ]]; then mkdir "$f"; [[ $kind == full ]] && printf 'keep\r\n' >"$f/inside.txt"
      else printf 'stale %s\r\n' "$f" >"$f"; fi
    done
    before=1 kept=()
    for f in "${CLEANUP[@]}"; do
      [[ $f == "$blocked" ]] && before=0
      (( before == 0 )) && [[ $f != "$blocked" ]] && kept+=("$f")
    done
    save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe "${kept[@]}"
    run prog
    expect_status 1
    printf '%s%s' "$ACCESS_REPORT" "$COMPLETE" >want
    expect_after_banner want
    [[ -d $blocked ]] || fail "$CASE: the directory $blocked was removed"
    [[ $kind == full && ! -f $blocked/inside.txt ]] && fail "$CASE: the file inside $blocked was removed"
    for f in "${CLEANUP[@]}"; do
      [[ $f == "$blocked" ]] && break
      [[ -e $f ]] && fail "$CASE: $f, removed before $blocked, still exists"
    done
    unchanged   # the files after the directory are untouched
  done
done

# A template that is a directory: the passes before its own have written
# their outputs; its pass leaves no output of its own.
declare -A pass_heading=(
  [ROM_form.coe]="PASS 7 - Writing coefficient file 'prog.coe'."
  [ROM_form.vhd]="PASS 8 - Writing VHDL memory definition file 'prog.vhd'."
  [ROM_form.v]="PASS 9 - Writing Verilog memory definition file 'prog.v'.")
declare -A written=([ROM_form.coe]="prog.fmt prog.log" [ROM_form.vhd]="prog.fmt prog.log prog.coe"
                    [ROM_form.v]="prog.fmt prog.log prog.coe prog.vhd")
declare -A not_written=([ROM_form.coe]="prog.coe prog.vhd prog.v prog.m prog.hex prog.dec"
                        [ROM_form.vhd]="prog.vhd prog.v prog.m prog.hex prog.dec"
                        [ROM_form.v]="prog.v prog.m prog.hex prog.dec")
for t in ROM_form.coe ROM_form.vhd ROM_form.v; do
  CASE=template-$t-is-a-directory
  fresh_dir
  printf '%s' "$PROGRAM" >prog.dvl
  rm "$t" && mkdir "$t"
  save prog.dvl ROM_form.vhd ROM_form.v ROM_form.coe
  run prog
  expect_status 1
  printf '\n%s\n\n%s%s' "${pass_heading[$t]}" "$ACCESS_REPORT" "$COMPLETE" >want
  expect_tail want
  [[ -d $t ]] || fail "$CASE: the template directory is gone"
  # shellcheck disable=SC2086
  expect_exists ${written[$t]}
  # shellcheck disable=SC2086
  expect_absent ${not_written[$t]}
  unchanged
done

finish
