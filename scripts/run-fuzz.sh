#!/usr/bin/env bash
# Builds the two libFuzzer targets (configure preset "fuzz", clang with ASan
# and UBSan) and runs them side by side.
#
#   scripts/run-fuzz.sh [RUNS]        a bounded run: RUNS inputs per target
#                                     (default 20000), ends by itself (CI)
#   scripts/run-fuzz.sh --minutes N   a long run: N minutes per target
#
# Each target starts from its seed corpus in fuzz/corpus/ and keeps what it
# learns in the build folder (AMPLIFORM_FUZZ_BUILD_DIR, default build/fuzz),
# never in the source tree. A finding leaves its input in
# <build>/artifacts/ and makes the script fail; reproduce it with
# <build>/fuzz/<target> <artifact> (AMPLIFORM_FUZZ_TRACE=1 shows the steps
# of fuzz-messages).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20000
minutes=""
case "${1:-}" in
  "") ;;
  --minutes)
    minutes="${2:?--minutes needs a number}"
    [[ "$minutes" =~ ^[0-9]+$ && "$minutes" -gt 0 ]] || { echo "run-fuzz.sh: --minutes needs a whole number above 0" >&2; exit 2; }
    ;;
  *)
    runs="$1"
    [[ "$runs" =~ ^[0-9]+$ && "$runs" -gt 0 ]] || { echo "usage: run-fuzz.sh [RUNS] | --minutes N" >&2; exit 2; }
    ;;
esac

build="${AMPLIFORM_FUZZ_BUILD_DIR:-build/fuzz}"
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz-form-reader fuzz-messages -j "$jobs"

if [ -n "$minutes" ]; then
  budget=(-max_total_time=$((minutes * 60)))
else
  budget=(-runs="$runs")
fi

mkdir -p "$build/artifacts"
declare -A pids
for target in form-reader messages; do
  mkdir -p "$build/corpus/$target"
  "$build/fuzz/fuzz-$target" "${budget[@]}" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "fuzz/corpus/$target" >"$build/fuzz-$target.log" 2>&1 &
  pids[$target]=$!
done

status=0
for target in form-reader messages; do
  if wait "${pids[$target]}"; then
    done_line=$(grep -E '^Done [0-9]+ runs' "$build/fuzz-$target.log" | tail -1 || true)
    corpus=$(find "$build/corpus/$target" -type f | wc -l)
    echo "fuzz-$target: ${done_line:-finished}; working corpus $corpus inputs (seeds: $(find "fuzz/corpus/$target" -type f | wc -l))"
  else
    status=1
    echo "fuzz-$target: FINDING (log: $build/fuzz-$target.log)" >&2
    tail -n 40 "$build/fuzz-$target.log" >&2
  fi
done
exit "$status"
