#!/usr/bin/env bash
# Builds and runs the native benchmarks (simulated desktop) and prints a
# table: microseconds per operation at each size and the 10,000-over-1,000
# ratio. Extra arguments go to ampliform-bench (e.g. --benchmark_filter=...).
#
#   scripts/run-bench.sh [BUILD_DIR] [-- BENCHMARK FLAGS...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/bench}"
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAMPLIFORM_WERROR=ON \
  -DAMPLIFORM_BUILD_BENCH=ON -DAMPLIFORM_BUILD_TESTS=OFF -DAMPLIFORM_BUILD_TOOLS=OFF >/dev/null
cmake --build "$build" --target ampliform-bench >/dev/null
json="$build/bench-results.json"
"$build/bench/ampliform-bench" --benchmark_format=json "$@" >"$json"
python3 - "$json" <<'PY'
import json, sys, collections
data = json.load(open(sys.argv[1]))
rows = collections.OrderedDict()
for b in data["benchmarks"]:
    if b.get("run_type") != "iteration" or "/" not in b["name"]:
        continue
    name, n = b["name"].split("/")[:2]
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b.get("time_unit", "ns")]
    rows.setdefault(name, {})[n] = b["real_time"] * scale
sizes = sorted({n for r in rows.values() for n in r}, key=int)
print("| benchmark | " + " | ".join(f"N={n} (us)" for n in sizes) + " | 10000/1000 |")
print("|---" * (len(sizes) + 2) + "|")
for name, r in rows.items():
    ratio = r["10000"] / r["1000"] if "10000" in r and "1000" in r else float("nan")
    print(f"| {name} | " + " | ".join(f"{r.get(n, float('nan')):.1f}" for n in sizes) + f" | {ratio:.1f} |")
PY
