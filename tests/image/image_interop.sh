#!/bin/bash
# The formats of vorel2-image read by the tools they are written for, and
# the readmem ROM templates in the tools they are written for.
#
#   image_interop.sh <check> <root> <work> <vorel2> <vorel2-image> [<checker>]
#
# Checks on an image of any 18-bit words (tests/interop/image.hex) written
# by vorel2-image:
#   mem, memb       Icarus Verilog's $readmemh and $readmemb
#   header          gcc -std=c99 -Wall -Wextra -pedantic, a program printing the words
#   octave          GNU Octave runs the .m
#   bin             srec_cat reads the .bin
#   mif, ihex       the test's own reader (<checker>): syntax, checksums, words
# Checks of templates/readmem on program.dvl, assembled by vorel2:
#   readmem-iverilog, readmem-ghdl   simulation, reading the .hex at elaboration
#   readmem-yosys   synth_ecp5 maps the ROM to one DP16KD; the netlist, simulated
#                   with a model of the cell, gives the words of the dump
# Each check works in <work>/<check> and exits 77 (skipped) when its tool is
# missing.
set -uo pipefail

check=${1:?check}
root=$(realpath "${2:?source root}")
work=${3:?work folder}
vorel2=$(realpath "${4:?vorel2}")
image=$(realpath "${5:?vorel2-image}")
checker=${6:-}
here=$root/tests/image
skip=77

fail() { echo "FAIL: $*"; exit 1; }
need() { command -v "$1" > /dev/null || { echo "SKIP: $1 is not installed"; exit $skip; }; }
run() { echo "+ $*"; "$@" || fail "$1 ended with status $?"; }
# a fresh folder for the check, with the dump of the image as dump.hex (LF
# line ends, for the tools' comparisons) and the image in the format $1
enter_with_image() {
  rm -rf "${work:?}/$check" && mkdir -p "$work/$check" && cd "$work/$check" || fail "cannot use $work/$check"
  tr -d '\r' < "$root/tests/interop/image.hex" > dump.hex
  run "$image" convert dump.hex "image.$1"
}
# a fresh folder with program.dvl assembled from the readmem templates
enter_with_program() {
  rm -rf "${work:?}/$check" && mkdir -p "$work/$check" && cd "$work/$check" || fail "cannot use $work/$check"
  cp "$root"/templates/readmem/ROM_form.* . && cp "$root/tests/interop/program.dvl" interop.dvl || fail "cannot copy"
  "$vorel2" interop < /dev/null > console.txt || fail "vorel2 ended with status $?"
  grep -qx 'VOREL2 successful.' console.txt || { tail -n 20 console.txt; fail "vorel2 refused program.dvl"; }
}
expect_pass() { grep -q "^PASS" "$1" && ! grep -q "^FAIL" "$1" || fail "see $PWD/$1"; }

case $check in
  mem | memb)
    need iverilog
    enter_with_image "$check"
    run iverilog -g2005 -Wall -o tb "$here/readmem_tb.v"
    binary=()
    [[ $check == memb ]] && binary=(+binary)
    vvp -n tb +image="image.$check" +dump=dump.hex "${binary[@]}" | tee vvp.log
    expect_pass vvp.log
    ;;

  header)
    need gcc
    enter_with_image h
    # The header compiles alone, without a warning.
    run gcc -std=c99 -Wall -Wextra -pedantic -Werror -c -x c -o image.o image.h
    run gcc -std=c99 -Wall -Wextra -pedantic -Werror -I. -o print_words "$here/print_header_words.c"
    ./print_words > words.txt || fail "the program ended with status $?"
    cmp words.txt dump.hex || fail "the header's words differ from the dump"
    echo "PASS: the array of image.h holds the words of the dump"
    ;;

  octave)
    need octave-cli
    enter_with_image m
    octave-cli --norc --quiet --no-window-system --eval "
      bits = image();
      values = reshape(bits.', [], 1);
      fid = fopen('words.txt', 'w');
      fprintf(fid, '%05X\n', values);
      fclose(fid);" 2>&1 | grep -v 'ignoring const execution_exception'
    [[ -s words.txt ]] || fail "octave wrote no words"
    cmp words.txt dump.hex || fail "the words of image.m differ from the dump"
    echo "PASS: Octave reads the 1024 words of the dump from image.m"
    ;;

  bin)
    need srec_cat
    enter_with_image bin
    srec_info image.bin -binary | tee info.txt
    grep -q 'Data: *0000 - 0BFF' info.txt || fail "srec_info does not see bytes 0000 to 0BFF"
    # srec_cat writes the bytes as a MIF of bytes; three make a word.
    srec_cat image.bin -binary -o - -Memory_Initialization_File > bytes.mif || fail "srec_cat refused image.bin"
    awk '
      /^CONTENT BEGIN/ { content = 1; next }
      content && /:/ { sub(/^[^:]*:/, ""); gsub(/;/, ""); for (i = 1; i <= NF; i++) bytes[n++] = $i }
      END {
        for (i = 0; i + 2 < n; i += 3) print substr(bytes[i], 2) bytes[i + 1] bytes[i + 2]
      }' bytes.mif > words.txt
    cmp words.txt dump.hex || fail "the bytes srec_cat reads differ from the dump"
    echo "PASS: srec_cat reads the 1024 words of the dump from image.bin"
    ;;

  mif | ihex)
    enter_with_image "$check"
    run "$checker" "$check" "image.$check" dump.hex
    ;;

  readmem-iverilog)
    need iverilog
    enter_with_program
    run iverilog -g2005 -Wall -o tb interop.v "$root/tests/interop/rom_tb.v"
    vvp -n tb +hex=interop.hex | tee vvp.log
    expect_pass vvp.log
    # HEX_FILE names a file in another folder.
    mkdir elsewhere && mv interop.hex elsewhere/program.hex || fail "cannot move the dump"
    printf 'module names_the_file;\n  defparam rom_tb.rom.HEX_FILE = "elsewhere/program.hex";\nendmodule\n' > names_the_file.v
    run iverilog -g2005 -o tb_elsewhere interop.v "$root/tests/interop/rom_tb.v" names_the_file.v
    vvp -n tb_elsewhere +hex=elsewhere/program.hex | tee vvp_elsewhere.log
    expect_pass vvp_elsewhere.log
    ;;

  readmem-ghdl)
    need ghdl
    enter_with_program
    run ghdl -a --std=08 interop.vhd "$root/tests/interop/rom_tb.vhd"
    run ghdl -e --std=08 rom_tb
    ghdl -r --std=08 rom_tb -gHEX_FILE=interop.hex 2>&1 | sed 's/^.*(report note): //' | tee ghdl.log
    expect_pass ghdl.log
    ;;

  readmem-yosys)
    need yosys
    need iverilog
    enter_with_program
    yosys -p "read_verilog interop.v; synth_ecp5 -top interop; stat; write_verilog -noattr netlist.v" > yosys.log 2>&1 ||
      { tail -n 30 yosys.log; fail "yosys synth_ecp5 refused interop.v"; }
    stat=$(sed -n '/Printing statistics/,/Executing Verilog backend/p' yosys.log)
    echo "$stat" | grep -E 'Number of cells|^ +[A-Z]'
    grep -Eq '^ +Number of cells: +1$' <<< "$stat" && grep -Eq '^ +DP16KD +1$' <<< "$stat" ||
      fail "the ROM is not one DP16KD and nothing else"
    run iverilog -g2005 -o netlist_tb netlist.v "$root/tests/interop/rom_tb.v" "$here/dp16kd_model.v"
    vvp -n netlist_tb +hex=interop.hex | tee vvp.log
    expect_pass vvp.log
    ;;

  *)
    fail "unknown check $check"
    ;;
esac
