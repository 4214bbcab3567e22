#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, ASan and UBSan into
# build-fuzz/ (or $CQ_FUZZ_BUILD_DIR), then runs each for a bounded time from
# its seeds and whatever earlier runs kept, and prints executions and coverage.
#   bash scripts/fuzz.sh [seconds per target, default 60] [target...]
# A finding's input is left in build-fuzz/findings/TARGET/ and replays with
# build-fuzz/fuzz/TARGET_replay FILE (or the same program of any build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
CQ_WITH_FUZZ=1 bash "$root/scripts/setup.sh"
build=${CQ_FUZZ_BUILD_DIR:-$root/build-fuzz}
if [[ ! -f $build/build.ninja ]]; then
  CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCQ_FUZZ=ON -DCQ_BUILD_TESTS=OFF -DCQ_BUILD_BENCH=OFF ${CQ_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build" --target fuzzers --parallel "$(nproc)"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in "$build"/fuzz/*_fuzz; do targets+=("$(basename "${f%_fuzz}")"); done
fi
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
printf '%-15s %8s %12s %10s %8s %8s %7s  %s\n' target seconds executions exec/s cov ft corpus result
failed=0
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t findings=$build/findings/$t log=$build/logs/$t.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  "$build/fuzz/${t}_replay" --write-seeds "$corpus" "$build/corpus/$t.dict" >/dev/null
  dict=()
  [[ -s $build/corpus/$t.dict ]] && dict=(-dict="$build/corpus/$t.dict")
  result=clean
  nice "$build/fuzz/${t}_fuzz" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$log" 2>&1 || { result="FINDING: see $log"; failed=1; }
  # libFuzzer's last status line ("#N DONE cov: C ft: F corp: K/...") and its final stats.
  status=$(grep -E '^#[0-9]+' "$log" | tail -1)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -oE 'cov: [0-9]+' <<<"$status" | cut -d' ' -f2)
  ft=$(grep -oE 'ft: [0-9]+' <<<"$status" | cut -d' ' -f2)
  corp=$(grep -oE 'corp: [0-9]+' <<<"$status" | cut -d' ' -f2)
  printf '%-15s %8s %12s %10s %8s %8s %7s  %s\n' "$t" "$seconds" "${execs:-?}" "${rate:-?}" "${cov:-?}" \
    "${ft:-?}" "${corp:-?}" "$result"
done
exit "$failed"
