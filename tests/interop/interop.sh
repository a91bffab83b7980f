#!/bin/bash
# The interoperability checks: the memory forms that vorel2 writes, read by
# the tools they are written for.
#
#   interop.sh program <root> <work> <vorel2>        assemble program.dvl in <work>
#   interop.sh image <root> <work> <image_writer>    write image.hex's forms in <work>
#   interop.sh encoding <root> <work>                the .hex dump is program.hex
#   interop.sh iverilog|ghdl|ghdl-synth|verilator|yosys|yosys-bram|octave|coe
#              <root> <work>
#
# <root> is the source tree (templates/, tests/interop/), <work> the folder
# the first two commands fill with the outputs of base name "interop". Each
# tool check works in a sub-folder of its own, so the checks can run in
# parallel, and exits with 77 (skipped) when its tool is not installed.
set -uo pipefail

check=${1:?check name}
root=${2:?source root}
work=${3:?work folder}
here=$root/tests/interop
base=interop
skip=77

fail() { echo "FAIL: $*"; exit 1; }
need() { command -v "$1" > /dev/null || { echo "SKIP: $1 is not installed"; exit $skip; }; }
# a fresh sub-folder of <work> for one tool; the shell moves into it
enter() { rm -rf "${work:?}/$1" && mkdir -p "$work/$1" && cd "$work/$1" || fail "cannot use $work/$1"; }
# runs a command, shows its output, fails on a non-zero status
run() { echo "+ $*"; "$@" || fail "$1 ended with status $?"; }
# the same, and fails also when the command writes any message (a warning)
run_clean() {
  echo "+ $*"
  local status=0
  "$@" > messages.txt 2>&1 || status=$?
  if [[ $status != 0 ]]; then cat messages.txt; fail "$1 ended with status $status"; fi
  if [[ -s messages.txt ]]; then cat messages.txt; fail "$1 warned"; fi
}

fresh_work() {
  rm -rf "${work:?}" && mkdir -p "$work" || fail "cannot create $work"
  cp "$root"/templates/ROM_form.coe "$root"/templates/ROM_form.vhd "$root"/templates/ROM_form.v \
    "$work"/ || fail "cannot copy the templates"
  cd "$work" || fail "cannot enter $work"
}

outputs_exist() {
  for ext in coe vhd v m hex dec; do
    [[ -s $base.$ext ]] || fail "$base.$ext was not written"
  done
}

case $check in
  program)
    fresh_work
    cp "$here/program.dvl" "$base.dvl" || fail "cannot copy program.dvl"
    "${4:?vorel2}" "$base" < /dev/null > console.txt
    status=$?
    tail -n 4 console.txt
    [[ $status == 0 ]] || fail "vorel2 ended with status $status (console in $work/console.txt)"
    grep -qx 'VOREL2 successful.' console.txt || fail "no 'VOREL2 successful.' line"
    outputs_exist
    ;;

  image)
    fresh_work
    run "${4:?image_writer}" "$here/image.hex" "$base"
    outputs_exist
    tr -d "\r" < "$base.hex" | cmp - "$here/image.hex" || fail "the .hex dump is not image.hex"
    ;;

  encoding)
    cmp "$work/$base.hex" "$here/program.hex" ||
      fail "the .hex dump of program.dvl differs from the hand-encoded program.hex"
    echo "PASS: the .hex dump is the hand-encoded image"
    ;;

  iverilog)
    need iverilog; need vvp
    enter iverilog
    run_clean iverilog -g2005 -Wall -o rom_tb "../$base.v" "$here/rom_tb.v"
    vvp -n rom_tb "+hex=../$base.hex" | tee vvp.log
    grep -q '^FAIL' vvp.log && exit 1
    grep -q '^PASS: all 1024 words match the dump' vvp.log || fail "the testbench did not finish"
    ;;

  ghdl)
    need ghdl
    enter ghdl
    run_clean ghdl -a --std=08 "../$base.vhd" "$here/rom_tb.vhd"
    run ghdl -e --std=08 rom_tb
    ghdl -r --std=08 rom_tb "-gHEX_FILE=../$base.hex" 2>&1 | tee ghdl.log
    [[ ${PIPESTATUS[0]} == 0 ]] || fail "the testbench failed"
    grep -q 'PASS: all 1024 words match the dump' ghdl.log || fail "the testbench did not finish"
    ;;

  ghdl-synth)
    need ghdl
    enter ghdl-synth
    run_clean ghdl -a --std=08 "../$base.vhd"
    # GHDL's synthesis must see one ROM of 1024 words of 18 bits; its netlist
    # must then hold the same words as the dump.
    ghdl --synth --std=08 "$base" > netlist.vhd 2> synth.txt
    status=$?
    cat synth.txt
    if [[ $status != 0 ]] && grep -qiE 'unknown command|synthesis not supported|no synth' synth.txt; then
      echo "SKIP: this GHDL has no synthesis"
      exit $skip
    fi
    [[ $status == 0 ]] || fail "ghdl --synth ended with status $status"
    grep -q 'found ROM ".*", width: 18 bits, depth: 1024' synth.txt ||
      fail "ghdl --synth found no ROM of 1024 x 18 bits"
    enter ghdl-synth/netlist
    run_clean ghdl -a --std=08 ../netlist.vhd "$here/rom_tb.vhd"
    run ghdl -e --std=08 rom_tb
    ghdl -r --std=08 rom_tb "-gHEX_FILE=../../$base.hex" 2>&1 | tee ghdl.log
    [[ ${PIPESTATUS[0]} == 0 ]] || fail "the testbench failed on the synthesized netlist"
    grep -q 'PASS: all 1024 words match the dump' ghdl.log || fail "the testbench did not finish"
    ;;

  verilator)
    need verilator
    enter verilator
    # -Wall: the generated module is expected to be free of style warnings too
    run verilator --lint-only -Wall "../$base.v"
    echo "PASS: verilator --lint-only -Wall accepts $base.v"
    ;;

  yosys)
    need yosys
    enter yosys
    yosys -p "read_verilog ../$base.v; synth -top $base; check -assert; write_verilog -noattr netlist.v" \
      > yosys.log 2>&1 || { tail -n 30 yosys.log; fail "yosys refused $base.v (log in $PWD/yosys.log)"; }
    if grep -i 'warning' yosys.log; then fail "yosys warned (log in $PWD/yosys.log)"; fi
    grep -A 3 'Number of cells' yosys.log | tail -n 4
    echo "PASS: yosys synth -top $base accepts $base.v"
    # The synthesized netlist must hold the same words as the source module.
    if command -v iverilog > /dev/null && command -v vvp > /dev/null; then
      run iverilog -g2005 -o netlist_tb netlist.v "$here/rom_tb.v"
      vvp -n netlist_tb "+hex=../$base.hex" | tee vvp.log
      grep -q '^FAIL' vvp.log && exit 1
      grep -q '^PASS: all 1024 words match the dump' vvp.log || fail "the netlist testbench did not finish"
    else
      echo "(iverilog is not installed: the synthesized netlist is not simulated)"
    fi
    ;;

  yosys-bram)
    need yosys
    enter yosys-bram
    # A block RAM used as a ROM: for a Xilinx 7-series part the 1024 x 18
    # words fit one RAMB18E1, with no logic around it.
    yosys -p "read_verilog ../$base.v; synth_xilinx -top $base; stat" > yosys.log 2>&1 ||
      { tail -n 30 yosys.log; fail "yosys synth_xilinx refused $base.v (log in $PWD/yosys.log)"; }
    stat=$(awk '/Printing statistics/ { s = "" } /^Warnings:|^End of script/ { exit } { s = s $0 "\n" } END { printf "%s", s }' yosys.log)
    echo "$stat"
    grep -Eq "^ +RAMB18E1 +1$" <<< "$stat" || fail "the ROM is not one RAMB18E1"
    others=$(awk '$1 ~ /^[A-Z][A-Z0-9_]*$/ && $2 ~ /^[0-9]+$/ && $1 !~ /^(RAMB18E1|BUFG|IBUF|OBUF)$/' \
      <<< "$stat")
    [[ -z $others ]] || fail "the ROM needs cells besides its block RAM and buffers: $others"
    echo "PASS: synth_xilinx maps $base.v to one RAMB18E1"
    ;;

  octave)
    need octave-cli
    enter octave
    # The function file is called by its file name; Octave warns that the
    # function name inside it differs, and runs it.
    cp "../$base.m" "../$base.dec" . || fail "cannot copy the outputs"
    octave-cli --norc --quiet --no-window-system --eval "
      bits = $base();
      fid = fopen('$base.dec', 'r');
      dec = fscanf(fid, '%d');
      fclose(fid);
      printf('the function returns %d x %d values; the dump holds %d\n', rows(bits), columns(bits), numel(dec));
      if numel(dec) != 1024 || numel(bits) != 1024
        printf('FAIL: 1024 values expected\n');
        exit(1);
      end
      values = reshape(bits.', [], 1);
      bad = find(values != dec);
      for a = bad(1:min(end, 20)).'
        printf('FAIL: address %d: the function gives %d, the dump has %d\n', a - 1, values(a), dec(a));
      end
      if isempty(bad)
        printf('PASS: all 1024 values match the dump\n');
        exit(0);
      end
      exit(1);" 2>&1 | grep -v 'ignoring const execution_exception' | tee octave.log
    [[ ${PIPESTATUS[0]} == 0 ]] || fail "octave found mismatches or could not run $base.m"
    grep -q '^PASS' octave.log || fail "octave did not finish"
    ;;

  coe)
    enter coe
    # Read the file as a coefficient-file reader does: lines starting with
    # ";" are comments, every other ";" ends a "keyword=value" statement.
    awk '
      { sub(/\r$/, "") }
      /^[ \t]*;/ { next }
      { text = text " " $0 }
      END {
        n = split(text, statements, ";")
        last = statements[n]; gsub(/[ \t]/, "", last)
        if (last != "") { print "FAIL: the last statement does not end with \";\""; exit 1 }
        for (s = 1; s <= n; s++) {
          item = statements[s]
          gsub(/^[ \t]+|[ \t]+$/, "", item)
          if (item == "") continue
          eq = index(item, "=")
          if (eq == 0) { print "FAIL: statement without \"=\": " substr(item, 1, 60); exit 1 }
          key = substr(item, 1, eq - 1); gsub(/[ \t]+$/, "", key)
          value = substr(item, eq + 1)
          if (key in seen) { print "FAIL: " key " given twice"; exit 1 }
          seen[key] = value
        }
        if (!("memory_initialization_radix" in seen) || seen["memory_initialization_radix"] + 0 != 16) {
          print "FAIL: no memory_initialization_radix=16"; exit 1
        }
        if (!("memory_initialization_vector" in seen)) { print "FAIL: no memory_initialization_vector"; exit 1 }
        words = split(seen["memory_initialization_vector"], w, /[ \t,]+/)
        for (i = 1; i <= words; i++) if (w[i] != "") print w[i]
      }' "../$base.coe" > vector.txt || { cat vector.txt; exit 1; }
    tr -d '\r' < "../$base.hex" > dump.txt
    [[ $(wc -l < vector.txt) == 1024 ]] || fail "the vector holds $(wc -l < vector.txt) words, not 1024"
    if ! diff vector.txt dump.txt > diff.txt; then
      head -n 20 diff.txt
      fail "the coefficient vector differs from the .hex dump (line number = address + 1)"
    fi
    echo "PASS: the coefficient vector holds the 1024 words of the dump"
    ;;

  *)
    fail "unknown check $check"
    ;;
esac
