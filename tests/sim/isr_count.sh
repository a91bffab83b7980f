#!/usr/bin/env bash
# isr_count.sh VOREL2 SIM ROOT SCRATCH: 1001 interrupts, one every 100
# cycles from cycle 100, each served before the next (the service routine
# takes at most 26 cycles and the main loop holds a request at most 6), so
# isr counts them all and starts again from 0 at the 1000th.
#
# What the ack port 12 shows for count N (after the ADD): scratch is
# hi(N) - 03 - borrow, the borrow being lo(N) < E8. So FC for N = 1 .. E7
# (231 counts), FD for E8 .. 1E7, FE for 1E8 .. 2E7, FF for 2E8 .. 3E7
# (256 each), and 00 for 3E8 (which resets the count); the 1001st interrupt
# counts 1 again (FC).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh" "$@"

assemble isr
seq 100 100 100100 | sed 's/$/ irq/' > "$scratch/isr/thousand.txt"
"$sim" --cycles 100200 --stimulus "$scratch/isr/thousand.txt" "$scratch/isr/isr.hex" \
  > "$scratch/isr/out.txt" || fail "vorel2-sim exited with $?"

acks=$(awk '$2 == "12" { print $3 }' "$scratch/isr/out.txt" | uniq -c | awk '{ print $1, $2 }' | paste -sd' ')
[[ $acks == "231 FC 256 FD 256 FE 256 FF 1 00 1 FC" ]] || fail "acknowledgements: $acks"
last_shown=$(awk '$2 == "10" { lo = $3 } $2 == "11" { hi = $3 } END { print hi lo }' "$scratch/isr/out.txt")
[[ $last_shown == 0001 ]] || fail "the count shown last is $last_shown, not 0001"
echo "PASS"
