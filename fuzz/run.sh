#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ (the fuzz preset), replays
# their seed inputs, and runs each of them.
#
#   fuzz/run.sh SECONDS [WORKERS]
#   fuzz/run.sh --runs N
#
# SECONDS is the time per target (-max_total_time), WORKERS the number of
# parallel fuzzing processes per target (default 1). --runs N runs N inputs
# per target from a fixed seed (-seed=1) in one process: the same inputs
# each time, so that a suite that runs it passes or fails alike on every
# run (the test suite does this; fuzzing for what is new is done by time). The seed corpora under
# fuzz/corpus/<target>/ are filled at run time from the golden cases, the
# examples and the shipped templates. Fails when a target crashes, leaks,
# times out or breaks one of its checks; the inputs are then in
# build-fuzz/artifacts/<target>/.
set -euo pipefail

usage="usage: fuzz/run.sh SECONDS [WORKERS] | fuzz/run.sh --runs N"
if [[ ${1:-} == --runs ]]; then
  runs=${2:?$usage}
  budget=(-runs="$runs" -seed=1)
  workers=1
  what="$runs inputs from seed 1"
else
  seconds=${1:?$usage}
  budget=(-max_total_time="$seconds")
  workers=${2:-1}
  what="$seconds s x $workers worker(s)"
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-fuzz
cxx=${CXX_FUZZ:-clang++}
cd "$root"  # the presets are found in the working directory

command -v "$cxx" >/dev/null || { echo "fuzz: $cxx not found; the libFuzzer targets need clang (set CXX_FUZZ to another clang++)" >&2; exit 1; }
generator=()
[[ ! -f $build/CMakeCache.txt ]] && command -v ninja >/dev/null && generator=(-G Ninja)
cmake --preset fuzz "${generator[@]}" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
# A seed that fails the targets' checks would stop every fuzzing run at once.
ctest --preset fuzz

# Seeds: copied, never kept in git. Names carry their origin so that two
# cases' prog.dvl do not overwrite each other.
seed() {  # seed <target> <file>...
  local dir=$root/fuzz/corpus/$1 f name
  shift
  mkdir -p "$dir"
  for f in "$@"; do
    [[ -f $f ]] || continue
    name=${f#"$root"/}
    cp "$f" "$dir/seed-${name//\//_}"
  done
}
shopt -s nullglob
seed fuzz_source "$root"/tests/golden/*/*/in/*.dvl "$root"/examples/*.dvl
seed fuzz_template "$root"/templates/ROM_form.v "$root"/templates/ROM_form.vhd "$root"/templates/ROM_form.coe \
  "$root"/tests/golden/*/*/in/ROM_form.v "$root"/tests/golden/*/*/in/ROM_form.vhd
seed fuzz_stimulus "$root"/tests/sim/examples/*/stimulus.txt "$root"/tests/golden/vorel2-sim/*/in/*.txt \
  "$root"/tests/sim/dap/*.txt
seed fuzz_expect "$root"/tests/sim/examples/*/expected*.txt "$root"/tests/golden/vorel2-sim/*/in/*.txt
seed fuzz_lsp_messages "$root"/fuzz/lsp-seeds/*
seed fuzz_dap_messages "$root"/fuzz/dap-seeds/*
seed fuzz_equivalence "$root"/tests/golden/*/*/in/*.dvl "$root"/examples/*.dvl
seed fuzz_program_map "$root"/tests/golden/*/*/in/*.json "$root"/tests/golden/*/*/in/*/*.json
shopt -u nullglob
# One image in every format, each behind the byte that makes fuzz_image read
# it as that format.
formats=(hex dec coe m mif mem memb ihex bin h v vhd)
mkdir -p "$root/fuzz/corpus/fuzz_image"
for i in "${!formats[@]}"; do
  written=$build/seed-image.${formats[$i]}
  "$build/vorel2-image" convert "$root/tests/interop/image.hex" "$written" -T "$root/templates" --name seed
  { printf "\\$(printf '%03o' "$i")"; cat "$written"; } >"$root/fuzz/corpus/fuzz_image/seed-image-${formats[$i]}"
  # The target of the format alone takes the file as it is.
  mkdir -p "$root/fuzz/corpus/fuzz_image_${formats[$i]}"
  cp "$written" "$root/fuzz/corpus/fuzz_image_${formats[$i]}/seed-image.${formats[$i]}"
done
# The largest valid program reaches every pass and every instruction form.
if [[ -x $root/bench/gen.sh ]]; then
  "$root/bench/gen.sh" largest >"$root/fuzz/corpus/fuzz_source/seed-bench-largest.dvl"
  cp "$root/fuzz/corpus/fuzz_source/seed-bench-largest.dvl" "$root/fuzz/corpus/fuzz_equivalence/"
fi

declare -A dict=([fuzz_source]=source.dict [fuzz_template]=template.dict [fuzz_image]=image.dict
                 [fuzz_lsp_messages]=lsp.dict [fuzz_dap_messages]=dap.dict [fuzz_equivalence]=source.dict [fuzz_program_map]=map.dict [fuzz_stimulus]=sim_text.dict
                 [fuzz_expect]=sim_text.dict)
declare -A max_len=([fuzz_source]=65536 [fuzz_template]=16384 [fuzz_image]=32768 [fuzz_lsp_messages]=16384 [fuzz_dap_messages]=16384 [fuzz_equivalence]=65536
                    [fuzz_program_map]=65536 [fuzz_stimulus]=16384 [fuzz_expect]=16384)
targets=(fuzz_source fuzz_template fuzz_image fuzz_lsp_messages fuzz_dap_messages fuzz_equivalence fuzz_program_map fuzz_stimulus fuzz_expect)
for format in "${formats[@]}"; do
  targets+=("fuzz_image_$format")
  dict[fuzz_image_$format]=image.dict
  max_len[fuzz_image_$format]=32768
done
# FUZZ_TARGETS="fuzz_image_mif fuzz_image_h" runs only those.
read -r -a targets <<<"${FUZZ_TARGETS:-${targets[*]}}"
failed=0
for target in "${targets[@]}"; do
  artifacts=$build/artifacts/$target
  logs=$build/logs/$target
  rm -rf "$logs"
  mkdir -p "$artifacts" "$logs" "$root/fuzz/corpus/$target"
  before=$(find "$artifacts" -type f | wc -l)
  # Every path is absolute: the targets change their working directory.
  args=("${budget[@]}" -timeout=20 -rss_limit_mb=4096 -max_len="${max_len[$target]}"
        -dict="$root/fuzz/${dict[$target]}" -artifact_prefix="$artifacts/" -print_final_stats=1
        "$root/fuzz/corpus/$target")
  echo "== $target: $what"
  status=0
  if (( workers > 1 )); then
    (cd "$logs" && "$build/fuzz/$target" -jobs="$workers" -workers="$workers" "${args[@]}") >"$logs/parent.log" 2>&1 || status=$?
  else
    "$build/fuzz/$target" "${args[@]}" >"$logs/fuzz-0.log" 2>&1 || status=$?
  fi
  for log in "$logs"/fuzz-*.log; do
    [[ -f $log ]] || continue
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}' || true)
    echo "   $(basename "$log"): ${runs:-?} runs; last: ${last:-none}"
  done
  after=$(find "$artifacts" -type f | wc -l)
  if (( status != 0 || after > before )); then
    echo "!! $target failed (status $status); artifacts in $artifacts:" >&2
    ls -t "$artifacts" | head -n $(( after - before > 0 ? after - before : 5 )) | sed "s|^|   $artifacts/|" >&2 || true
    grep -h -A12 -E 'ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error|^fuzz: ' "$logs"/*.log | head -n 60 >&2 || true
    failed=1
  fi
done
exit "$failed"
