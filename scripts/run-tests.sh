#!/usr/bin/env bash
# Runs every test: installs missing packages (as root), configures, builds
# and runs the native suite on the simulated desktop.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset native
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"
