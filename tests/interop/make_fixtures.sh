#!/bin/bash
# Regenerates the fixtures of the interop tests: program.dvl and program.hex,
# a source of 1024 instructions that fills every word of the program memory,
# and the image it must give, encoded here instruction by instruction from
# the instruction formats (not taken from the assembler). The tests do not
# run this script; they use the committed files.
#
# The words are drawn from every instruction group with a fixed pseudo-random
# sequence, so that every data block holds varied codes and every parity
# digit (two first digits of adjacent words) takes many values. Address 0
# holds 00000, and the last words hold the largest codes.
#
# image.hex is the second image, written straight into the program memory by
# image_writer: words no instruction encodes to (3FFFF), all-ones and
# all-zero blocks, and random 18-bit words.
#
# usage: make_fixtures.sh <out-dir>
set -euo pipefail
out=${1:?usage: make_fixtures.sh <out-dir>}

seed=12345
# next random number in 0 .. $1-1 into r
rnd() { seed=$(( (seed * 1103515245 + 12345) % 2147483648 )); r=$(( (seed >> 8) % $1 )); }

ops=(LOAD AND OR XOR ADD ADDCY SUB SUBCY)
flags=(Z NZ C NC)
shifts=(SR0 SR1 SRX SRA RR SL0 SL1 SLX SLA RL)
shift_bits=(14 15 10 8 12 6 7 4 0 2)

# register text for number n: "counter" for 1E (renamed below), otherwise
# the default name, now and then in lower case
reg() {
  if (( $1 == 0x1E )); then echo counter; return; fi
  rnd 4
  if (( r == 0 )); then printf 's%02x' "$1"; else printf 's%02X' "$1"; fi
}
# a constant operand of value k: the label "limit" for C5, else 2 hex digits
konst() {
  if (( $1 == 0xC5 )); then echo limit; return; fi
  rnd 3
  if (( r == 0 )); then printf '%02x' "$1"; else printf '%02X' "$1"; fi
}
# a jump target of address t: the label of that address when it has one
target() {
  if (( $1 % 64 == 0 )); then printf 'block_%02X' $(( $1 / 64 )); else printf '%03X' "$1"; fi
}

src=()
hex=()
emit() {  # <code> <statement>
  hex+=("$(printf '%05X' "$1")")
  src+=("$2")
}

# one instruction whose code has the first digit d
random_instruction() {
  local d=$1 x y k t op
  rnd 32; x=$r; rnd 32; y=$r; rnd 256; k=$r; rnd 1024; t=$r; rnd 4; rnd 8; op=$r  # (the lone "rnd 4" keeps the drawn sequence)
  case $d in
    0) emit $(( op << 13 | x << 8 | k )) "${ops[op]} $(reg $x), $(konst $k)" ;;
    1) emit $(( 1 << 16 | op << 13 | x << 8 | y << 3 )) "${ops[op]} $(reg $x), $(reg $y)" ;;
    2) rnd 5
       case $r in
         0) emit $(( 2 << 16 | x << 8 | k )) "INPUT $(reg $x), $(konst $k)" ;;
         1) emit $(( 2 << 16 | 1 << 13 | x << 8 | k )) "OUTPUT $(reg $x), $(konst $k)" ;;
         2) rnd 10; emit $(( 0x28000 | x << 8 | shift_bits[r] )) "${shifts[r]} $(reg $x)" ;;
         3) rnd 5
            if (( r == 4 )); then emit $(( 0x24000 )) "RETURN"
            else emit $(( 0x25000 | r << 10 )) "RETURN ${flags[r]}"; fi ;;
         4) rnd 2
            if (( r == 0 )); then emit $(( 0x2C001 )) "RETURNI ENABLE"
            else emit $(( 0x2C000 )) "RETURNI DISABLE"; fi ;;
       esac ;;
    3) rnd 4
       case $r in
         0) emit $(( 3 << 16 | x << 8 | y << 3 )) "INPUT $(reg $x), ($(reg $y))" ;;
         1) emit $(( 3 << 16 | 1 << 13 | x << 8 | y << 3 )) "OUTPUT $(reg $x), ( $(reg $y) )" ;;
         2) rnd 2; local call=$r; rnd 5
            local base=$(( call ? 0x36000 : 0x34000 ))
            local name; if (( call )); then name=CALL; else name=JUMP; fi
            if (( r == 4 )); then emit $(( base | t )) "$name $(target $t)"
            else emit $(( base | 1 << 12 | r << 10 | t )) "$name ${flags[r]}, $(target $t)"; fi ;;
         3) rnd 2
            if (( r == 0 )); then emit $(( 0x3C001 )) "ENABLE INTERRUPT"
            else emit $(( 0x3C000 )) "DISABLE INTERRUPT"; fi ;;
       esac ;;
  esac
}

for ((a = 0; a < 1024; a++)); do
  case $a in
    0)    emit 0 "LOAD s00, 00" ;;
    1)    emit $(( 0x0FFFF )) "SUBCY s1F, FF" ;;
    1018) emit $(( 0x35FFF )) "JUMP NC, 3FF" ;;
    1019) emit $(( 0x33EF8 )) "OUTPUT counter, (s1F)" ;;
    1020) emit $(( 0x33FF8 )) "OUTPUT s1F, (s1F)" ;;
    1021) emit $(( 0x37BFF )) "CALL C, 3FF" ;;
    1022) emit $(( 0x3C001 )) "ENABLE INTERRUPT" ;;
    1023) emit $(( 0x37FFF )) "CALL NC, 3FF" ;;
    *)    rnd 4; random_instruction $r ;;
  esac
done

{
  printf '; Interop fixture: 1024 instructions that fill the whole program memory.\r\n'
  printf 'CONSTANT limit, c5\r\n'
  printf 'NAMEREG s1E, counter\r\n'
  for ((a = 0; a < 1024; a++)); do
    line=${src[a]}
    (( a % 64 == 0 )) && line="$(printf 'block_%02X' $(( a / 64 ))): $line"
    (( a % 97 == 5 )) && line="$line ; address $(printf '%03X' $a)"
    printf '%s\r\n' "$line"
  done
} > "$out/program.dvl"
printf '%s\r\n' "${hex[@]}" > "$out/program.hex"

# image.hex: data block 00 all ones, data block 01 all zeros, parity block 01
# all ones (first digit 3), the last two words 00000 and 3FFFF, the rest
# random
image=()
for ((a = 0; a < 1024; a++)); do
  rnd 262144
  w=$r
  if (( a < 16 )); then w=0x3FFFF
  elif (( a < 32 )); then w=0
  elif (( a >= 128 && a < 256 )); then w=$(( 0x30000 | (w & 0xFFFF) ))
  elif (( a == 1022 )); then w=0
  elif (( a == 1023 )); then w=0x3FFFF
  fi
  image+=("$(printf '%05X' "$w")")
done
printf '%s\n' "${image[@]}" > "$out/image.hex"
