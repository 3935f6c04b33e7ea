#!/usr/bin/env bash
# Cross-builds the whole tree for 64-bit Windows (the mingw preset) and runs
# every test suite under Wine in a private virtual X server: the suites that
# run on either backend run twice, on the simulated desktop and on real
# windows. The Wine prefix lives in the build folder (build/mingw/wineprefix).
#
# Each test program is bounded by AMPLIFORM_WINE_TIMEOUT seconds (default
# here 300), the whole Wine stage by AMPLIFORM_WINE_STAGE_TIMEOUT (900).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh g++-mingw-w64-x86-64 wine64 xvfb

jobs=$(nproc 2>/dev/null || echo 2)
# The benchmarks are left out: this stage runs the test suites only.
cmake --preset mingw -DAMPLIFORM_BUILD_BENCH=OFF
cmake --build --preset mingw -j "$jobs"

export AMPLIFORM_WINE_TIMEOUT="${AMPLIFORM_WINE_TIMEOUT:-300}"
timeout --kill-after=30 "${AMPLIFORM_WINE_STAGE_TIMEOUT:-900}" \
  tools/wine/run-wine-suite.sh build/mingw --gtest_brief=1
