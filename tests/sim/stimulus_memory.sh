#!/usr/bin/env bash
# stimulus_memory.sh VOREL2 SIM ROOT SCRATCH: the stimulus and expect readers
# take bounded memory: /dev/zero (no line end ever) is refused at its first
# line of more than 1 MiB, a stimulus of 2,000,000 events takes at most 16
# bytes an event (as the man page says), and a stimulus that does not fit
# in the memory allowed ends with a message and status 2. Needs GNU time.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh" "$@"
[[ -x /usr/bin/time ]] || { echo "GNU time is not installed: skipped"; exit 77; }
# AddressSanitizer's shadow memory and quarantine would count as the reader's.
if grep -qa __asan_init "$sim"; then echo "memory is measured on builds without sanitizers"; exit 77; fi
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch"
printf '34000\n' > loop.hex

# peak KB STATUS-FILE ARGS...: the run's largest resident size, its status
# and its stderr in err.txt.
peak() {
  local out=$1
  shift
  set +e
  /usr/bin/time -f %M -o rss.txt "$sim" "$@" > /dev/null 2> err.txt
  echo $? > "$out"
  set -e
  tail -1 rss.txt
}

for option in --stimulus --expect; do
  kb=$(peak status.txt "$option" /dev/zero loop.hex)
  [[ $(cat status.txt) == 2 ]] || fail "$option /dev/zero: status $(cat status.txt)"
  [[ $(cat err.txt) == "vorel2-sim: /dev/zero:1: line longer than 1 MiB" ]] ||
    fail "$option /dev/zero: $(cat err.txt)"
  ((kb < 16000)) || fail "$option /dev/zero took $kb KB"
done

base=$(peak status.txt --cycles 10 loop.hex)
awk 'BEGIN { for (i = 0; i < 2000000; i++) printf "%d 01 %02X\n", i, i % 256 }' > big.txt
kb=$(peak status.txt --cycles 10 --stimulus big.txt loop.hex)
[[ $(cat status.txt) == 0 ]] || fail "2,000,000 events: status $(cat status.txt): $(cat err.txt)"
# 16 bytes an event is 31,250 KB; a block of 4096 events is 64 KB.
((kb - base <= 31250 + 1024)) || fail "2,000,000 events took $((kb - base)) KB over the $base KB of a run"

# In 24 MB of address space the events do not fit: a message, no abort.
(
  ulimit -v 24000
  set +e
  "$sim" --cycles 10 --stimulus big.txt loop.hex > /dev/null 2> err.txt
  echo $? > status.txt
)
[[ $(cat status.txt) == 2 ]] || fail "out of memory: status $(cat status.txt)"
[[ $(cat err.txt) == "vorel2-sim: out of memory" ]] || fail "out of memory: $(cat err.txt)"
echo "PASS"
