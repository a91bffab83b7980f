#!/usr/bin/env bash
# uart_decode.sh VOREL2 SIM ROOT SCRATCH: runs uart_tx with the stimulus of
# examples/uart_tx and receives its TX line (bit 0 of port 08) as a UART
# receiver would: from each falling edge it samples the line in the middle
# of each bit, at a bit time of 124 cycles (the bit_time 1A delay loop of 26
# turns of SUB and JUMP NZ, 104 cycles, and the 10 instructions around it).
# The bytes it receives must be those the stimulus offered, with even parity
# and a stop bit.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh" "$@"

assemble uart_tx
"$sim" --cycles 3000 --stimulus "$here/examples/uart_tx/stimulus.txt" "$scratch/uart_tx/uart_tx.hex" \
  > "$scratch/uart_tx/out.txt" || fail "vorel2-sim exited with $?"

received=$(awk -v bit=124 '
  $2 == "08" { n++; t[n] = $1 + 0; v[n] = ("0x" $3) % 2 }
  # The line at cycle c: the last value written at or before c; idle high.
  function line_at(c,   i, value) {
    value = 1
    for (i = 1; i <= n && t[i] <= c; i++) value = v[i]
    return value
  }
  END {
    from = 0
    for (i = 1; i <= n; i++) {
      if (t[i] < from || v[i] != 0 || line_at(t[i] - 1) != 1) continue
      start = t[i]; byte = 0; ones = 0
      for (k = 0; k < 8; k++) {
        b = line_at(start + bit * (k + 1) + bit / 2)
        byte += b * 2 ^ k; ones += b
      }
      parity = line_at(start + bit * 9 + bit / 2)
      stop = line_at(start + bit * 10 + bit / 2)
      printf "%02X parity %d%s%s\n", byte, parity, ((ones + parity) % 2 ? " odd" : ""), (stop ? "" : " no-stop")
      from = start + bit * 10
    }
  }' "$scratch/uart_tx/out.txt")

expected=$'A5 parity 0\n07 parity 1'
[[ $received == "$expected" ]] || fail "received"$'\n'"$received"$'\n'"expected"$'\n'"$expected"
echo "received: ${received//$'\n'/, }"
echo "PASS"
