#!/usr/bin/env bash
# Times vorel2 against its I/O floor (bench/floor.cpp) on the benchmark
# workloads and prints, for each: the median time of both, the time per
# source line, the vorel2/floor ratio, peak RSS and the bytes read and
# written; then the scaling exponent of time against N and the targets.
#
#   bench/run.sh [RUNS]          RUNS timed runs per command (default 10)
#
# Run it by hand on a quiet machine; it is not a test. Needs hyperfine and
# /usr/bin/time (package time).
set -euo pipefail

runs=${1:-10}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-bench
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is not installed" >&2; exit 1; }
done

(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench -j"$(nproc)" >/dev/null)
# The floor is linked as vorel2 is (statically, unless VOREL2_STATIC is off),
# so that the ratio compares the work of the two and not their loaders.
floor_link=()
grep -q '^VOREL2_STATIC:BOOL=ON' "$build/CMakeCache.txt" && floor_link=(-static)
"${CXX:-c++}" -std=c++20 -O2 -Wall -Wextra "${floor_link[@]}" -o "$build/floor" "$root/bench/floor.cpp"
vorel2=$build/vorel2
floor=$build/floor

work=$build/work
rm -rf "$work" && mkdir -p "$work"
"$root/bench/gen.sh" templates "$work/templates"

# shellcheck source=vorel2_manifest.sh
source "$root/bench/vorel2_manifest.sh"
bytes_read() {  # the manifest's reads, as sizes of the files in DIR
  local d=$1 total=0 name
  while read -r op name _; do
    [[ $op == read ]] && total=$(( total + $(stat -c %s "$d/$name") ))
  done <"$d/manifest"
  echo "$total"
}
bytes_written() {
  awk '$1 == "write" { t += $3 } $1 == "console" { t += $2 } END { print t + 0 }' "$1/manifest"
}
median() {  # median CSV ROW: median time in seconds of the ROW-th command
  awk -F, -v row="$2" 'NR == row + 1 { print $4 }' "$1"
}

declare -a names lines vt ft rss rd wr
measure() {  # measure NAME PROGRAM-GENERATOR...
  local name=$1 d=$work/$1
  shift
  mkdir -p "$d" && cp "$work"/templates/* "$d/"
  "$@" >"$d/prog.dvl"
  (cd "$d" && /usr/bin/time -v -o time.out "$vorel2" prog >console.out) ||
    { echo "bench: vorel2 failed on $name" >&2; tail -n 20 "$d/console.out" >&2; exit 1; }
  grep -q 'VOREL2 successful.' "$d/console.out" || { echo "bench: $name is not a valid program" >&2; exit 1; }
  vorel2_manifest "$d" >"$d/manifest"
  local peak
  peak=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$d/time.out")
  (cd "$d" && hyperfine -N --warmup 1 --runs "$runs" --export-csv times.csv \
      -n vorel2 "$vorel2 prog" -n floor "$floor manifest" >hyperfine.out)
  names+=("$name"); lines+=("$(wc -l <"$d/prog.dvl")")
  vt+=("$(median "$d/times.csv" 1)"); ft+=("$(median "$d/times.csv" 2)")
  rss+=("$peak"); rd+=("$(bytes_read "$d")"); wr+=("$(bytes_written "$d")")
}

measure largest "$root/bench/gen.sh" largest
for n in 10000 100000 1000000; do
  measure "comments-$n" "$root/bench/gen.sh" comments "$n"
done

printf '\n%-17s %9s %11s %11s %8s %10s %9s %9s %11s\n' workload lines 'vorel2 ms' 'floor ms' ratio 'us/line' 'RSS MiB' 'read MB' 'written MB'
for i in "${!names[@]}"; do
  awk -v n="${names[$i]}" -v l="${lines[$i]}" -v v="${vt[$i]}" -v f="${ft[$i]}" -v r="${rss[$i]}" -v rd="${rd[$i]}" -v wr="${wr[$i]}" \
    'BEGIN { printf "%-17s %9d %11.1f %11.1f %8.2f %10.3f %9.1f %9.1f %11.1f\n", n, l, v * 1000, f * 1000, v / f, v / l * 1e6, r / 1024, rd / 1e6, wr / 1e6 }'
done

# Least-squares slope of log(time) against log(lines) over the comment runs.
exponent() {  # exponent TIME...
  local -a t=("$@")
  awk -v l="${lines[1]} ${lines[2]} ${lines[3]}" -v t="${t[*]}" 'BEGIN {
    n = split(l, L, " "); split(t, T, " ")
    for (i = 1; i <= n; i++) { x = log(L[i]); y = log(T[i]); sx += x; sy += y; sxx += x * x; sxy += x * y }
    printf "%.3f", (n * sxy - sx * sy) / (n * sxx - sx * sx) }'
}
ve=$(exponent "${vt[1]}" "${vt[2]}" "${vt[3]}")
fe=$(exponent "${ft[1]}" "${ft[2]}" "${ft[3]}")
echo
echo "scaling exponent of time against N (comment lines): vorel2 $ve, floor $fe"

verdict() { if awk "BEGIN { exit !($1) }"; then echo PASS; else echo MISS; fi; }
ra=$(awk -v v="${vt[0]}" -v f="${ft[0]}" 'BEGIN { printf "%.2f", v / f }')
r6=$(awk -v v="${vt[3]}" -v f="${ft[3]}" 'BEGIN { printf "%.2f", v / f }')
rr=$(awk -v a="${rss[3]}" -v b="${rss[1]}" 'BEGIN { printf "%.2f", a / b }')
echo "targets (measured ratio, verdict):"
echo "  vorel2/floor <= 2.5 on N = 10^6 comment lines:  $r6  $(verdict "$r6 <= 2.5")"
echo "  vorel2/floor <= 1.5 on the largest program:     $ra  $(verdict "$ra <= 1.5")"
echo "  time linear in N (exponent <= 1.05):            $ve  $(verdict "$ve <= 1.05")"
echo "  peak RSS flat in N (10^6 / 10^4 <= 1.2):        $rr  $(verdict "$rr <= 1.2")"
echo "(details: $work/<workload>/hyperfine.out)"
