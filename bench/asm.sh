#!/usr/bin/env bash
# Times vorel2-asm against its floor (bench/floor.cpp given the file work of
# a vorel2-asm run: the source read, the templates read, the eight outputs of
# the same sizes written, no pass files) and against vorel2, on the largest
# valid program and on 10^6 comment lines; and measures the peak memory of
# vorel2-asm at 10^6 and 10^7 comment lines. Prints a table and the goals.
#
#   bench/asm.sh [RUNS]          RUNS timed runs per command (default 7)
#
# Run it by hand on a quiet machine; it is not a test. Needs python3 (for the
# timing) and /usr/bin/time (package time).
set -euo pipefail

runs=${1:-7}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench
command -v /usr/bin/time >/dev/null || { echo "bench: /usr/bin/time is not installed" >&2; exit 1; }

(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench -j"$(nproc)" >/dev/null)
floor_link=()
grep -q '^VOREL2_STATIC:BOOL=ON' "$build/CMakeCache.txt" && floor_link=(-static)
"${CXX:-c++}" -std=c++20 -O2 -Wall -Wextra "${floor_link[@]}" -o "$build/floor" "$root/bench/floor.cpp"
asm=$build/vorel2-asm
vorel2=$build/vorel2
floor=$build/floor

work=$build/work-asm
rm -rf "$work" && mkdir -p "$work"
"$root/bench/gen.sh" templates "$work/templates"

# The median wall time in seconds of RUNS runs of a command in folder DIR.
median_time() {  # median_time DIR COMMAND...
  python3 - "$runs" "$@" <<'PY'
import subprocess, sys, time
runs, folder, command = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
quiet = dict(cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
subprocess.run(command, **quiet)  # warm-up
times = []
for _ in range(runs):
    start = time.perf_counter()
    subprocess.run(command, **quiet)
    times.append(time.perf_counter() - start)
times.sort()
print(times[len(times) // 2])
PY
}
peak_mib() {  # peak_mib DIR COMMAND...
  local d=$1
  shift
  (cd "$d" && /usr/bin/time -f %M -o peak.txt "$@" >/dev/null 2>&1)
  awk '{ printf "%.1f", $1 / 1024 }' "$d/peak.txt"
}

# The floor's manifest of a vorel2-asm run in DIR (outputs in DIR/out).
asm_manifest() {
  local d=$1 ext
  for ext in log coe vhd v m fmt hex dec; do echo "delete out/prog.$ext"; done
  echo "read prog.dvl"
  for f in ROM_form.coe ROM_form.vhd ROM_form.v; do echo "read $f"; done
  for ext in fmt log coe vhd v m hex dec; do echo "write out/prog.$ext $(stat -c %s "$d/out/prog.$ext")"; done
  echo "console $(stat -c %s "$d/asm-console.out")"
}
# shellcheck source=vorel2_manifest.sh
source "$root/bench/vorel2_manifest.sh"

printf '%-16s %9s %9s %9s %9s %9s %8s %8s %9s %8s\n' workload lines 'asm ms' 'floor ms' 'vorel2 ms' 'v2fl ms' asm/fl v2/asm v2/v2fl 'asm MiB'
measure() {  # measure NAME GENERATOR-ARGS...
  local name=$1 d=$work/$1
  shift
  mkdir -p "$d/out" && cp "$work"/templates/* "$d/"
  "$root/bench/gen.sh" "$@" >"$d/prog.dvl"
  # Its warnings are console output like vorel2's, and the floor writes as many bytes.
  (cd "$d" && "$asm" -q -o out -T . prog.dvl >asm-console.out 2>&1) ||
    { echo "bench: vorel2-asm failed on $name" >&2; exit 1; }
  (cd "$d" && "$vorel2" prog >console.out)
  asm_manifest "$d" >"$d/asm.manifest"
  vorel2_manifest "$d" >"$d/vorel2.manifest"
  local at ft vt vf mib
  at=$(median_time "$d" "$asm" -q -o out -T . prog.dvl)
  ft=$(median_time "$d" "$floor" asm.manifest)
  vt=$(median_time "$d" "$vorel2" prog)
  vf=$(median_time "$d" "$floor" vorel2.manifest)
  mib=$(peak_mib "$d" "$asm" -q -o out -T . prog.dvl)
  awk -v n="$name" -v l="$(wc -l <"$d/prog.dvl")" -v a="$at" -v f="$ft" -v v="$vt" -v vf="$vf" -v m="$mib" \
    'BEGIN { printf "%-16s %9d %9.1f %9.1f %9.1f %9.1f %8.2f %8.2f %9.2f %8.1f\n", n, l, a * 1000, f * 1000, v * 1000, vf * 1000, a / f, v / a, v / vf, m }'
}
measure largest largest
measure comments-1000000 comments 1000000

# Peak memory only at 10^7 lines: the outputs of such a run are gigabytes.
d=$work/comments-10000000
mkdir -p "$d/out" && cp "$work"/templates/* "$d/"
"$root/bench/gen.sh" comments 10000000 >"$d/prog.dvl"
echo "peak memory of vorel2-asm at 10^7 comment lines: $(peak_mib "$d" "$asm" -q -o out -T . prog.dvl) MiB"
rm -rf "$d"
echo "goals: asm/floor <= 3 (largest), <= 2 (10^6 lines); vorel2/asm >= 5 (10^6 lines); asm <= 80 MiB"
