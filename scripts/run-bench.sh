#!/usr/bin/env bash
# Builds and runs the benchmarks and prints a table: microseconds per
# operation at each size, the 10,000-over-1,000 ratio of the simulated-desktop
# benchmarks and, for the real-window ones, the ratio of each pass (the
# component's, and that of a window attached with Attach) to the best bare
# baseline at each size. Extra arguments go to ampliform-bench (e.g.
# --benchmark_filter=... --benchmark_repetitions=3).
#
#   scripts/run-bench.sh [BUILD_DIR] [-- BENCHMARK FLAGS...]
#       native binary (Google Benchmark), simulated desktop only, pinned to
#       one CPU as well, 5 repetitions of every benchmark in random order
#       (so that a slow phase of a shared machine does not fall on one size
#       only) and the median of each reported; flags given override these
#   scripts/run-bench.sh --wine [BUILD_DIR] [-- BENCHMARK FLAGS...]
#       ampliform-bench.exe from the MinGW build, run under Wine in a private
#       Xvfb display, wine and wineserver pinned to one CPU (taskset -c
#       $AMPLIFORM_BENCH_CPU, default 1) and XENVIRONMENT pointed at a
#       one-line resource file, so that the figures are stable
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
wine=false
if [ "${1:-}" = "--wine" ]; then
  wine=true
  shift
fi
if $wine; then default_build="$root/build/bench-mingw"; else default_build="$root/build/bench"; fi
build="$default_build"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  build="$1"
  shift
fi
[ "${1:-}" = "--" ] && shift

common=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAMPLIFORM_WERROR=ON -DAMPLIFORM_BUILD_BENCH=ON
        -DAMPLIFORM_BUILD_TESTS=OFF -DAMPLIFORM_BUILD_TOOLS=OFF)
json="$build/bench-results.json"
if $wine; then
  cmake -S "$root" -B "$build" "${common[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw-w64.cmake" >/dev/null
  cmake --build "$build" --target ampliform-bench >/dev/null
  xenv="$build/bench-xenvironment"
  echo "Xft.dpi: 96" >"$xenv"
  XENVIRONMENT="$xenv" taskset -c "${AMPLIFORM_BENCH_CPU:-1}" \
    "$root/tools/wine/run-under-wine.sh" --build-dir "$build" \
    "$build/bench/ampliform-bench.exe" --benchmark_format=json "$@" >"$json"
else
  cmake -S "$root" -B "$build" "${common[@]}" >/dev/null
  cmake --build "$build" --target ampliform-bench >/dev/null
  taskset -c "${AMPLIFORM_BENCH_CPU:-1}" "$build/bench/ampliform-bench" --benchmark_format=json \
    --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true "$@" >"$json"
fi
python3 - "$json" <<'PY'
import json, sys, collections
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
data = json.loads(text[text.index("{"):])  # Wine may print a line before the document
rows = collections.OrderedDict()
skipped = {}
for b in data["benchmarks"]:
    if "/" not in b["name"]:
        continue
    if b.get("error_occurred"):
        skipped[b["name"].split("/")[0]] = b.get("error_message", "")
        continue
    # One figure per benchmark and size: the median of repetitions, or the run.
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    name, n = b["run_name"].split("/")[:2]
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b.get("time_unit", "ns")]
    if b.get("run_type") == "aggregate" or n not in rows.get(name, {}):
        rows.setdefault(name, {})[n] = b["real_time"] * scale
nan = float("nan")
# Rows in a fixed order, whatever order the repetitions ran in.
order = ["BM_ResizePass", "BM_Loaded", "BM_SyncCtrls", "BM_DynamicAdd", "BM_DynamicDelete",
         "BM_RealPass", "BM_AttachedPass", "BM_Bare4xSetWindowPos", "BM_Bare1xSetWindowPos",
         "BM_BareDeferWindowPos", "BM_BareDeferRedrawOff"]
# The real-window benchmarks, and among them the passes set against the best
# bare baseline of the same size.
real = ("BM_Real", "BM_Attached", "BM_Bare")
passes = [k for k in ("BM_RealPass", "BM_AttachedPass") if k in rows]
rows = collections.OrderedDict(sorted(rows.items(),
                                      key=lambda kv: order.index(kv[0]) if kv[0] in order else len(order)))
for title, names, extra in (
        ("Simulated desktop", [k for k in rows if not k.startswith(real)], "10000/1000"),
        ("Real windows", [k for k in rows if k.startswith(real)], "pass/best bare")):
    if not names:
        continue
    sizes = sorted({n for k in names for n in rows[k]}, key=int)
    print(f"{title}\n")
    print("| benchmark | " + " | ".join(f"N={n} (us)" for n in sizes) + " |")
    print("|---" * (len(sizes) + 1) + "|")
    for k in names:
        print(f"| {k} | " + " | ".join(f"{rows[k].get(n, nan):.1f}" for n in sizes) + " |")
    if extra == "10000/1000":
        print("\n| benchmark | 10000/1000 |\n|---|---|")
        for k in names:
            r = rows[k]
            print(f"| {k} | {r['10000'] / r['1000'] if '10000' in r and '1000' in r else nan:.1f} |")
    elif passes:
        print("\n| N | " + " | ".join(f"{p} / best bare baseline" for p in passes)
              + " | best baseline |")
        print("|---" * (len(passes) + 2) + "|")
        for n in sizes:
            bare = {k: rows[k][n] for k in names if k.startswith("BM_Bare") and n in rows[k]}
            if bare and any(n in rows[p] for p in passes):
                best = min(bare, key=bare.get)
                print(f"| {n} | " + " | ".join(f"{rows[p].get(n, nan) / bare[best]:.2f}" for p in passes)
                      + f" | {best} |")
    print()
for name, why in sorted(skipped.items(), key=lambda kv: order.index(kv[0]) if kv[0] in order else len(order)):
    print(f"{name}: skipped ({why})")
PY
