#!/usr/bin/env bash
# vcd_gtkwave.sh VOREL2 SIM ROOT SCRATCH: the value-change dump of a run of
# uart_tx, with stimulus and an interrupt request, loads in GTKWave: its
# vcd2fst converts it without a complaint, and the FST file, read back by
# fst2vcd, holds every value change of the dump (vcd2fst passes over what it
# cannot parse, so its silence alone proves little). Then each group of
# --vcd-signals, on the source, comes back with exactly its signals. Skipped
# (77) without gtkwave.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh" "$@"
command -v vcd2fst > /dev/null || { echo "vcd2fst (package gtkwave) is not installed: skipped"; exit 77; }

assemble uart_tx
dir=$scratch/uart_tx
{ cat "$here/examples/uart_tx/stimulus.txt"; echo "500 irq"; } > "$dir/stimulus.txt"
"$sim" --cycles 3000 --stimulus "$dir/stimulus.txt" --vcd "$dir/run.vcd" "$dir/uart_tx.hex" > /dev/null ||
  fail "vorel2-sim exited with $?"
vcd2fst "$dir/run.vcd" "$dir/run.fst" > "$dir/vcd2fst.txt" 2>&1 || { cat "$dir/vcd2fst.txt"; fail "vcd2fst failed"; }
if grep -qiE 'error|warning|unknown|skipp' "$dir/vcd2fst.txt"; then
  cat "$dir/vcd2fst.txt"
  fail "vcd2fst complained"
fi
[[ -s $dir/run.fst ]] || fail "vcd2fst wrote no FST file"
fst2vcd "$dir/run.fst" > "$dir/back.vcd" 2> "$dir/fst2vcd.txt" || { cat "$dir/fst2vcd.txt"; fail "fst2vcd failed"; }

# changes FILE: "TIME ID VALUE" for every value change, vectors without
# leading zeros, sorted; the declarations say which ID is which name.
changes() {
  tr -d '\r' < "$1" | awk '
    /^\$var/ { print "var", $3, $4, $5; next }
    /^#/ { time = substr($0, 2); next }
    /^b/ { value = substr($1, 2); sub(/^0+/, "", value); print time, $2, "b" value; next }
    /^[01xz]/ { print time, substr($0, 2), substr($0, 1, 1) }' | LC_ALL=C sort
}
changes "$dir/run.vcd" > "$dir/changes.txt"
changes "$dir/back.vcd" > "$dir/changes-back.txt"
[[ $(grep -c . "$dir/changes.txt") -gt 100 ]] || fail "the dump holds too few changes"
diff "$dir/changes.txt" "$dir/changes-back.txt" > "$dir/changes.diff" ||
  { head -20 "$dir/changes.diff"; fail "GTKWave read other changes than the dump holds"; }

# Each group of --vcd-signals on the source itself, read back by GTKWave's
# tools: the names of the signals that come back, in order, are the group's.
regs="tx_byte bit_count line timer status parity"
for n in 6 7 8 9 A B C D E F; do regs+=" s0$n"; done
for n in 0 1 2 3 4 5 6 7 8 9 A B C D E F; do regs+=" s1$n"; done
ports="pc port_id out_port write_strobe read_strobe interrupt in_port_09 in_port_0A port_08"
declare -A expected=([ports]="$ports" [registers]="$regs" [flags]="z c ie" [stack]="sp"
  [all]="$ports $regs z c ie sp" [flags,stack]="z c ie sp")
for group in ports registers flags stack all flags,stack; do
  "$sim" --cycles 3000 --stimulus "$dir/stimulus.txt" --vcd "$dir/$group.vcd" --vcd-signals "$group" \
    "$root/examples/uart_tx.dvl" > /dev/null || fail "vorel2-sim --vcd-signals $group exited with $?"
  vcd2fst "$dir/$group.vcd" "$dir/$group.fst" > /dev/null 2>&1 || fail "vcd2fst failed on $group"
  fst2vcd "$dir/$group.fst" > "$dir/$group-back.vcd" 2> /dev/null || fail "fst2vcd failed on $group"
  names=$(awk '/^\$var/ { printf "%s%s", sep, $5; sep = " " }' "$dir/$group-back.vcd")
  [[ $names == "${expected[$group]}" ]] || fail "--vcd-signals $group gave: $names"
  changes "$dir/$group.vcd" > "$dir/$group-changes.txt"
  changes "$dir/$group-back.vcd" > "$dir/$group-changes-back.txt"
  diff -q "$dir/$group-changes.txt" "$dir/$group-changes-back.txt" > /dev/null ||
    fail "GTKWave read other changes of $group than the dump holds"
done
# The held port is a square wave of the line: x until the first write.
tr -d '\r' < "$dir/ports.vcd" |
  awk '/^\$var/ && $5 == "port_08" { id = $4 } /^#/ { t = $0 } id != "" && $NF == id && /^b/ { print t, $1 }' |
  head -3 > "$dir/port_08.txt"
[[ $(head -2 "$dir/port_08.txt" | tr "\n" " ") == "#0 bxxxxxxxx #18 b00000000 " ]] ||
  fail "port_08 is not x until the end of the first OUTPUT (16): $(cat "$dir/port_08.txt")"
echo "PASS"
