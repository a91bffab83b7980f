#!/usr/bin/env bash
# trace_blink.sh VOREL2 SIM ROOT SCRATCH: the trace of blink's first eight
# instructions, run from the image with the map that vorel2-asm --map wrote,
# takes each source line from the source the map names (found beside the
# map, since the run is made from another folder), and lists what each
# instruction changed.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh" "$@"

asm=$(dirname "$vorel2")/vorel2-asm
dir=$scratch/blink
rm -rf "$dir" && mkdir -p "$dir"
cp "$root/examples/blink.dvl" "$dir/"
(cd "$dir" && "$asm" -q -w --formats hex --map blink.json blink.dvl) || fail "vorel2-asm failed"
(cd "$scratch" && "$sim" --trace --cycles 16 --map blink/blink.json blink/blink.hex > "$dir/out.txt" 2> "$dir/trace.txt") ||
  fail "vorel2-sim exited with $?"
cat > "$dir/expected-trace.txt" <<'TRACE'
0 000 00001 LOAD s00, 01 | start:      LOAD leds, 01           ; LED 0 on | s00=01
2 001 22001 OUTPUT s00, 01 | main_loop:  OUTPUT leds, led_port |
4 002 36005 CALL 005 | CALL delay | stack=1
6 005 00120 LOAD s01, 20 | delay:      LOAD outer, outer_count | s01=20
8 006 002FF LOAD s02, FF | delay_outer: LOAD middle, ff | s02=FF
10 007 003FA LOAD s03, FA | delay_middle: LOAD inner, inner_count | s03=FA
12 008 0C301 SUB s03, 01 | delay_inner: SUB inner, 01 | s03=F9
14 009 35408 JUMP NZ, 008 | JUMP NZ, delay_inner |
TRACE
diff "$dir/expected-trace.txt" "$dir/trace.txt" || fail "the trace differs"
[[ $(cat "$dir/out.txt") == "2 01 01" ]] || fail "stdout holds more than the event: $(cat "$dir/out.txt")"
echo "PASS"
