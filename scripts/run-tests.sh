#!/usr/bin/env bash
# Runs every test: installs missing packages (as root), configures, builds
# and runs the native suite on the simulated desktop, then cross-builds for
# Windows and runs the suites under Wine on both backends
# (scripts/run-wine-tests.sh; AMPLIFORM_SKIP_WINE=1 leaves that stage out).
set -euo pipefail
cd "$(dirname "$0")/.."

wine_packages=(g++-mingw-w64-x86-64 wine64 xvfb)
[ "${AMPLIFORM_SKIP_WINE:-0}" = 1 ] && wine_packages=()
scripts/ensure-packages.sh "${wine_packages[@]}"

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset native
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

if [ "${AMPLIFORM_SKIP_WINE:-0}" != 1 ]; then
  scripts/run-wine-tests.sh
fi
