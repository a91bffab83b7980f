#!/usr/bin/env bash
# Workload generator for the benchmarks.
#
#   bench/gen.sh largest            the largest valid program: 1024 instructions
#                                   of every kind, 1000 labels, 300 constants,
#                                   NAMEREG renames, comments on most lines
#   bench/gen.sh comments N         a few instructions and N comment lines of
#                                   about 60 characters
#   bench/gen.sh templates DIR      ROM_form.vhd, ROM_form.v and ROM_form.coe in
#                                   DIR, the HDL ones with all 72 block tags
#
# Programs go to standard output with CR LF line ends.
set -euo pipefail

largest() {
  awk 'BEGIN {
    ORS = "\r\n"
    print "; the largest program: every instruction kind, full label and constant tables"
    for (c = 1; c <= 300; c++)
      printf "CONSTANT k_%03d, %02X ; constant %d of 300\r\n", c, (c * 37) % 256, c
    print "NAMEREG s00, acc ; renamed registers"
    print "NAMEREG s01, tmp"
    print "NAMEREG s02, ptr ; pointer"
    print "NAMEREG s1F, count"
    print "ADDRESS 000 ; start of the program"
    # Register names in use after the renames.
    split("acc tmp ptr s03 s04 s05 s06 s07 s08 s09 s0A s0B s0C s0D s0E s0F s10 s11 s12 s13 s14 s15 s16 s17 s18 s19 s1A s1B s1C s1D s1E count", reg, " ")
    split("LOAD AND OR XOR ADD ADDCY SUB SUBCY", alu, " ")
    split("SR0 SR1 SRX SRA RR SL0 SL1 SLX SLA RL", shift, " ")
    split("Z NZ C NC", flag, " ")
    for (i = 0; i < 1024; i++) {
      x = reg[i % 32 + 1]; y = reg[(i * 7 + 3) % 32 + 1]
      target = sprintf("L%04d", (i * 13 + 5) % 1000)
      f = flag[i % 4 + 1]
      kind = i % 24
      if (kind < 8) {
        form = int(i / 24) % 3
        if (form == 0) stmt = sprintf("%s %s, %02X", alu[kind + 1], x, i % 256)
        else if (form == 1) stmt = sprintf("%s %s, %s", alu[kind + 1], x, y)
        else stmt = sprintf("%s %s, k_%03d", alu[kind + 1], x, i % 300 + 1)
      } else if (kind < 18) stmt = sprintf("%s %s", shift[kind - 7], x)
      else if (kind == 18) stmt = (i % 2) ? sprintf("INPUT %s, (%s)", x, y) : sprintf("INPUT %s, %02X", x, i % 256)
      else if (kind == 19) stmt = (i % 2) ? sprintf("OUTPUT %s, (%s)", x, y) : sprintf("OUTPUT %s, k_%03d", x, i % 300 + 1)
      else if (kind == 20) stmt = (i % 3 == 0) ? sprintf("JUMP %s", target) : (i % 3 == 1) ? sprintf("JUMP %s, %s", f, target) : sprintf("JUMP %03X", (i * 5) % 1024)
      else if (kind == 21) stmt = (i % 2) ? sprintf("CALL %s", target) : sprintf("CALL %s, %s", f, target)
      else if (kind == 22) stmt = (i % 2) ? "RETURN" : sprintf("RETURN %s", f)
      else {
        m = int(i / 24) % 4
        stmt = (m == 0) ? "RETURNI ENABLE" : (m == 1) ? "RETURNI DISABLE" : (m == 2) ? "ENABLE INTERRUPT" : "DISABLE INTERRUPT"
      }
      label = (i < 1000) ? sprintf("L%04d: ", i) : ""
      comment = (i % 5 != 4) ? sprintf(" ; step %d of the largest program", i) : ""
      printf "%s%s%s\r\n", label, stmt, comment
    }
  }'
}

comments() {
  local n=$1
  printf '; %d comment lines around a few instructions\r\n' "$n"
  printf 'start: LOAD s00, 00 ; clear the counter\r\n'
  seq -f '; comment line %07.0f: text to fill about sixty characters' 1 "$n" | sed 's/$/\r/'
  printf 'loop: ADD s00, 01\r\n      OUTPUT s00, 10 ; show it\r\n      JUMP NZ, loop\r\n      JUMP start\r\n'
}

templates() {
  local dir=$1 k
  mkdir -p "$dir"
  {
    printf -- '-- program memory of {name}; nothing above the start mark is copied\r\n{begin template}\r\n'
    printf -- '-- memory definition of {name}\r\nentity {name} is\r\n  port (address : in std_logic_vector(9 downto 0));\r\nend {name};\r\n'
    printf 'architecture low_level_definition of {name} is\r\nattribute INIT_%02X : string;\r\n' 0
    for (( k = 0; k < 64; k++ )); do printf 'attribute INIT_%02X of ram_1024_x_18 : label is "{INIT_%02X}";\r\n' "$k" "$k"; done
    for (( k = 0; k < 8; k++ )); do printf 'attribute INITP_%02X of ram_1024_x_18 : label is "{INITP_%02X}";\r\n' "$k" "$k"; done
    printf 'begin\r\nend low_level_definition;\r\n'
  } >"$dir/ROM_form.vhd"
  {
    printf '// program memory of {name}\r\n{begin template}\r\nmodule {name} (address, instruction, clk);\r\n'
    for (( k = 0; k < 64; k++ )); do printf '// synthesis attribute INIT_%02X of ram_1024_x_18 is "{INIT_%02X}"\r\n' "$k" "$k"; done
    for (( k = 0; k < 8; k++ )); do printf '// synthesis attribute INITP_%02X of ram_1024_x_18 is "{INITP_%02X}"\r\n' "$k" "$k"; done
    for (( k = 0; k < 64; k++ )); do printf 'defparam ram_1024_x_18.INIT_%02X = 256'"'"'h{INIT_%02X};\r\n' "$k" "$k"; done
    for (( k = 0; k < 8; k++ )); do printf 'defparam ram_1024_x_18.INITP_%02X = 256'"'"'h{INITP_%02X};\r\n' "$k" "$k"; done
    printf 'endmodule\r\n'
  } >"$dir/ROM_form.v"
  printf '; coefficients of {name}\r\nmemory_initialization_radix=16;\r\nmemory_initialization_vector=\r\n' >"$dir/ROM_form.coe"
}

case ${1:-} in
  largest) largest ;;
  comments) comments "${2:?usage: bench/gen.sh comments N}" ;;
  templates) templates "${2:?usage: bench/gen.sh templates DIR}" ;;
  *) sed -n '2,13p' "$0" >&2; exit 2 ;;
esac
