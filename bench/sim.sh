#!/usr/bin/env bash
# Measures vorel2-sim's speed in simulated instructions per second, on a
# loop program and on each shipped example (with the stimulus of its test),
# in a Release build, on one core. The target is 100 million a second.
#
#   bench/sim.sh [CYCLES]        cycles per run (default 400000000)
#   bench/sim.sh --count         host instructions per simulated instruction,
#                                counted by valgrind: steady where wall times
#                                on a shared machine are not
#
# Run it by hand on a quiet machine; it is not a test.
set -euo pipefail

count=false
if [[ ${1:-} == --count ]]; then
  count=true
  shift
fi
cycles=${1:-400000000}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVOREL2_TESTS=OFF > /dev/null
cmake --build "$build" --target vorel2 vorel2_sim -j4 > /dev/null
libraries=(src/sim/libvorel2_sim.a src/image/libvorel2_image.a src/asm/libvorel2_asm_front.a
  src/libvorel2_tools.a src/libvorel2_core.a src/libvorel2_os.a)
"${CXX:-c++}" -std=c++20 -O2 -Wall -Wextra -I "$root/src" -I "$build/generated" -o "$build/sim_speed" \
  "$root/bench/sim_speed.cpp" "${libraries[@]/#/$build/}"

work=$build/sim-work
rm -rf "$work" && mkdir -p "$work"
images=()
for source in "$root"/examples/*.dvl; do
  name=$(basename "$source" .dvl)
  cp "$source" "$root"/templates/ROM_form.* "$work/"
  (cd "$work" && "$build/vorel2" "$name" < /dev/null > /dev/null)
  stimulus=$root/tests/sim/examples/$name/stimulus.txt
  if [[ -f $stimulus ]]; then images+=("$work/$name.hex:$stimulus"); else images+=("$work/$name.hex"); fi
done

if $count; then
  # Two runs of each program, 10^6 and 11 * 10^6 instructions: their
  # difference leaves out the start and the loop program that sim_speed
  # runs first, whose own count is taken alone.
  instructions() {  # instructions CYCLES [IMAGE]
    (cd "$work" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/sim_speed" "$@" 2>&1 >/dev/null) |
      sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
  }
  per_instruction() {  # per_instruction [IMAGE]
    local small large
    small=$(instructions 2000000 "$@")
    large=$(instructions 22000000 "$@")
    echo $(( large - small ))
  }
  command -v valgrind > /dev/null || { echo "bench: valgrind is not installed" >&2; exit 1; }
  echo "vorel2-sim, host instructions per simulated instruction:"
  loop=$(per_instruction)
  awk -v n="$loop" 'BEGIN { printf "%-12s %6.1f\n", "loop", n / 1e7 }'
  for image in "${images[@]}"; do
    name=$(basename "${image%%:*}" .hex)
    awk -v n="$(per_instruction "$image")" -v l="$loop" -v name="$name" \
      'BEGIN { printf "%-12s %6.1f\n", name, (n - l) / 1e7 }'
  done
  exit 0
fi

echo "vorel2-sim, $cycles cycles ($((cycles / 2)) instructions) per run, target 100 million instructions/s:"
pin=()
command -v taskset > /dev/null && pin=(taskset -c 0)
(cd "$work" && "${pin[@]}" "$build/sim_speed" "$cycles" "${images[@]}")
