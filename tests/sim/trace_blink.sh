#!/usr/bin/env bash
# trace_blink.sh VOREL2 SIM ROOT SCRATCH: the trace of blink's first eight
# instructions takes each source line from the blink.log that vorel2 wrote
# beside the image (the statement as the log shows it, resolved values in
# brackets), and lists what each instruction changed.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh" "$@"

assemble blink
dir=$scratch/blink
"$sim" --trace --cycles 16 "$dir/blink.hex" > "$dir/out.txt" 2> "$dir/trace.txt" || fail "vorel2-sim exited with $?"
cat > "$dir/expected-trace.txt" <<'TRACE'
0 000 00001 LOAD s00, 01 | start: LOAD leds[s00], 01               ; LED 0 on | s00=01
2 001 22001 OUTPUT s00, 01 | main_loop: OUTPUT leds[s00], led_port[01] |
4 002 36005 CALL 005 | CALL delay[005] | stack=1
6 005 00120 LOAD s01, 20 | delay: LOAD outer[s01], outer_count[20] | s01=20
8 006 002FF LOAD s02, FF | delay_outer: LOAD middle[s02], FF | s02=FF
10 007 003FA LOAD s03, FA | delay_middle: LOAD inner[s03], inner_count[FA] | s03=FA
12 008 0C301 SUB s03, 01 | delay_inner: SUB inner[s03], 01 | s03=F9
14 009 35408 JUMP NZ, 008 | JUMP NZ, delay_inner[008] |
TRACE
diff "$dir/expected-trace.txt" "$dir/trace.txt" || fail "the trace differs"
[[ $(cat "$dir/out.txt") == "2 01 01" ]] || fail "stdout holds more than the event: $(cat "$dir/out.txt")"
echo "PASS"
