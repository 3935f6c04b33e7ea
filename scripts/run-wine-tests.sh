#!/usr/bin/env bash
# Cross-builds the whole tree for 64-bit Windows (the mingw preset) and runs
# every test suite under Wine in a private virtual X server: the suites that
# run on either backend run twice, on the simulated desktop and on real
# windows. The Wine prefix lives in the build folder (build/mingw/wineprefix).
#
# Then the suites that run on real windows, and the preview tool's, run once
# more with the screen at 144 dpi (a prefix of its own,
# build/mingw/wineprefix-144): the form's load, its fonts and a change of
# resolution on real windows at a resolution other than the design's. The
# simulated desktop does not read the screen's resolution, so the suites
# that run on either backend run on real windows only.
#
# Last, the real backend's own suite (win32) runs on a display of two
# monitors (Xinerama over two X screens, at 96 dpi in the first prefix):
# the monitor queries on more than one monitor. Then the consumer tests of
# the cross build (find_package against a static and a shared build installed
# side by side, run under Wine; add_subdirectory).
#
# Each test program is bounded by AMPLIFORM_WINE_TIMEOUT seconds (default
# here 300), the whole Wine stage, every run, by
# AMPLIFORM_WINE_STAGE_TIMEOUT (900).
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-wine and fonts-liberation2: the faces the forms name (wine-session.sh).
scripts/ensure-packages.sh g++-mingw-w64-x86-64 wine64 xvfb fonts-wine fonts-liberation2

jobs=$(nproc 2>/dev/null || echo 2)
# The benchmarks are left out: this stage runs the test suites only.
cmake --preset mingw -DAMPLIFORM_BUILD_BENCH=OFF
cmake --build --preset mingw -j "$jobs"

export AMPLIFORM_WINE_TIMEOUT="${AMPLIFORM_WINE_TIMEOUT:-300}"
stage_end=$((SECONDS + ${AMPLIFORM_WINE_STAGE_TIMEOUT:-900}))

# One run of tools/wine/run-wine-suite.sh at a resolution on a number of
# monitors, within what is left of the stage's time.
run_at() {
  local dpi="$1" monitors="$2"
  shift 2
  local left=$((stage_end - SECONDS))
  if [ "$left" -le 0 ]; then
    echo "run-wine-tests: no time left for the run at $dpi dpi on $monitors monitor(s)" >&2
    return 124
  fi
  AMPLIFORM_WINE_DPI="$dpi" AMPLIFORM_WINE_MONITORS="$monitors" \
    timeout --kill-after=30 "$left" tools/wine/run-wine-suite.sh "$@"
}

status_96=0
run_at 96 1 build/mingw --gtest_brief=1 || status_96=$?
status_144=0
run_at 144 1 --backend real --suites component,messages,reliability,real,win32,controls \
  build/mingw --gtest_brief=1 || status_144=$?
status_two=0
run_at 96 2 --backend real --suites win32 build/mingw --gtest_brief=1 || status_two=$?

# The consumers of the cross build: installed with a shared build beside it,
# found by find_package through the toolchain file and CMAKE_PREFIX_PATH, and
# run under Wine; and through add_subdirectory.
status_consumer=0
ctest --test-dir build/mingw -L consumer --output-on-failure || status_consumer=$?

outcome() { if [ "$1" -eq 0 ]; then echo passed; else echo "FAILED (exit $1)"; fi; }
echo "Wine stage: 96 dpi $(outcome "$status_96"), 144 dpi $(outcome "$status_144")," \
  "two monitors (win32 suite, 96 dpi) $(outcome "$status_two"), consumers $(outcome "$status_consumer")"
[ "$status_96" -eq 0 ] && [ "$status_144" -eq 0 ] && [ "$status_two" -eq 0 ] &&
  [ "$status_consumer" -eq 0 ]
