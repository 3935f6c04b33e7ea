#!/usr/bin/env bash
# Builds the seven libFuzzer targets (configure preset "fuzz", clang with
# ASan and UBSan) and runs them side by side:
#
#   fuzz-form-reader    the text form-file reader, with a dictionary of the
#                       format's words; inputs up to 64 KiB from the start
#                       (-max_len=65536 -len_control=0: libFuzzer would
#                       otherwise stop at the seeds' size, a few KiB), and a
#                       mutator of its own that now and then repeats a piece
#                       of a line up to that size, so that lines of tens of
#                       thousands of characters are read (fuzz/long_line_mutator.cpp)
#   fuzz-messages       the component's window procedure, step by step
#   fuzz-preview-args   the preview tool's command line (arguments split on
#                       NUL bytes), on the simulated desktop, in a scratch
#                       folder of its own: a few fixed forms, and for
#                       --dialog a few fixed resource scripts (the dialog
#                       demo's and handmade ones) whose dialogs every step
#                       runs on; with a dictionary of its options. As fast
#                       per input as the others, so it gets the same bound
#   fuzz-attach         attachments and the window-procedure chain: a window
#                       with child windows attached, detached, subclassed by
#                       other procedures, Enabled toggled, resized, maximised
#                       and sent WM_DPICHANGED, while the children's own
#                       procedures destroy the window or a sibling, detach,
#                       toggle Enabled or subclass the window inside the
#                       pass; after every step a probe message must reach
#                       the application and every other subclasser once
#   fuzz-rc-reader      the resource-script reader: the dialogs of a text,
#                       each read and laid out as a template, then made by
#                       the simulated desktop's dialog manager, attached and
#                       resized (the preview tool's --dialog path), with a
#                       dictionary of the script's words; the same bound
#   fuzz-form-text      the text form grammar's document model: a text that
#                       reads must write back to exactly itself and, written
#                       fresh from its model, read back as the same model;
#                       with a dictionary of the grammar's words, inputs up
#                       to 64 KiB (-max_len=65536)
#   fuzz-form-binary    the binary (TPF0) form file: bytes that read must
#                       write back to exactly themselves and, written fresh
#                       from their model, read back as the same model
#
#   scripts/run-fuzz.sh [RUNS]        a bounded run: RUNS inputs per target
#                                     (default 20000), ends by itself (CI)
#   scripts/run-fuzz.sh --minutes N   a long run: N minutes per target
#
# Each target starts from its seed corpus in fuzz/corpus/ and keeps what it
# learns in the build folder (AMPLIFORM_FUZZ_BUILD_DIR, default build/fuzz),
# never in the source tree. A finding leaves its input in
# <build>/artifacts/ and makes the script fail; reproduce it with
# <build>/fuzz/fuzz-<target> <artifact> (AMPLIFORM_FUZZ_TRACE=1 shows the
# steps of fuzz-messages, fuzz-preview-args and fuzz-attach, and whether a text reads for
# fuzz-form-reader).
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
targets=(form-reader messages preview-args rc-reader attach form-text form-binary)
cmake --build "$build" --target "${targets[@]/#/fuzz-}" -j "$jobs"

# What each target takes besides the common options.
declare -A extra=(
  [form-reader]="-max_len=65536 -len_control=0 -dict=fuzz/form-reader.dict"
  [messages]=""
  [preview-args]="-dict=fuzz/preview-args.dict"
  [rc-reader]="-dict=fuzz/rc-reader.dict"
  [attach]=""
  [form-text]="-max_len=65536 -dict=fuzz/form-text.dict"
  [form-binary]=""
)

if [ -n "$minutes" ]; then
  budget=(-max_total_time=$((minutes * 60)))
else
  # A count of runs, and at most 90 seconds of it: a target that writes
  # files for every input (the resource-script reader) stays bounded on a
  # small machine.
  budget=(-runs="$runs" -max_total_time=90)
fi

mkdir -p "$build/artifacts"
declare -A pids
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  # shellcheck disable=SC2086  # the extra options are words on purpose
  "$build/fuzz/fuzz-$target" "${budget[@]}" ${extra[$target]} -timeout=30 -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "fuzz/corpus/$target" >"$build/fuzz-$target.log" 2>&1 &
  pids[$target]=$!
done

status=0
for target in "${targets[@]}"; do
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
