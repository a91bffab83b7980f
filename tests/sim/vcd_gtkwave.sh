#!/usr/bin/env bash
# vcd_gtkwave.sh VOREL2 SIM ROOT SCRATCH: the value-change dump of a run of
# uart_tx, with stimulus and an interrupt request, loads in GTKWave: its
# vcd2fst converts it without a complaint, and the FST file, read back by
# fst2vcd, holds every value change of the dump (vcd2fst passes over what it
# cannot parse, so its silence alone proves little). Skipped (77) without
# gtkwave.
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
echo "PASS"
