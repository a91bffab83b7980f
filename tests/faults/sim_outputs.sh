#!/usr/bin/env bash
# vorel2-sim into a standard output that nobody reads any more stops at once
# and says nothing, with status 2; SIGINT and SIGTERM stop a run that writes
# nothing as well as one that dumps, with 130 and 143; the dump is written
# whole, so that a stopped run leaves none under its name and nothing beside.
#   sim_outputs.sh <vorel2-sim> <repo-root>
source "$(dirname "$0")/lib.sh"
SIM=$VOREL2

fresh_dir
write_count_dvl
cat > spin.dvl <<'EOF'
loop:  ADD s00, 01
       JUMP loop
EOF
INPUTS=(count.dvl spin.dvl)

CASE="a closed standard output"
expect_quiet_closed_stdout 2 "$SIM" --help
expect_quiet_closed_stdout 2 "$SIM" --version
expect_quiet_closed_stdout 2 "$SIM" --cycles 1000000 count.dvl
# The trace goes to stderr; what it wrote before the first failed write of
# the events may stand there.
closed_stdout "$SIM" --cycles 1000000 --trace count.dvl
expect_status 2
expect_quiet_closed_stdout 2 "$SIM" --cycles 1000000 --vcd out.vcd count.dvl
[[ -e out.vcd ]] && fail "$CASE: a dump was left under its name"
left=$(left_beside "${INPUTS[@]}")
[[ -z $left ]] || fail "$CASE: left behind: $left"

CASE="signals"
# timeout sends the signal; the run itself would take hours.
for signal in INT TERM; do
  want=$([[ $signal == INT ]] && echo 130 || echo 143)
  timeout --preserve-status -s "$signal" -k 10 1 "$SIM" --cycles 100000000000 spin.dvl >/dev/null 2>stderr.out
  STATUS=$?
  expect_status "$want"
  timeout --preserve-status -s "$signal" -k 10 1 "$SIM" --cycles 100000000000 --vcd out.vcd spin.dvl \
    >/dev/null 2>stderr.out
  STATUS=$?
  expect_status "$want"
  [[ -s stderr.out ]] && fail "$CASE: SIG$signal: stderr: $(head -c 200 stderr.out)"
  [[ -e out.vcd ]] && fail "$CASE: SIG$signal left a partial dump"
  left=$(left_beside "${INPUTS[@]}")
  [[ -z $left ]] || fail "$CASE: SIG$signal left behind: $left"
done

CASE="a dump written whole"
"$SIM" --cycles 1000 --vcd out.vcd count.dvl >/dev/null || fail "$CASE: the run failed"
[[ $(head -c 5 out.vcd) == '$date' || -s out.vcd ]] || fail "$CASE: no dump"
left=$(left_beside "${INPUTS[@]}" out.vcd)
[[ -z $left ]] || fail "$CASE: left behind: $left"
finish
