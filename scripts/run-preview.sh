#!/usr/bin/env bash
# The main job: builds the library and the preview tool, then runs a form
# file through it the way an application would, printing the JSON states.
set -euo pipefail
cd "$(dirname "$0")/.."

# Only what the build needs: no test or benchmark packages, a build folder
# of its own without the suites.
scripts/ensure-packages.sh --build-only >&2
cmake -S . -B build/preview -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DAMPLIFORM_BUILD_TESTS=OFF -DAMPLIFORM_BUILD_BENCH=OFF >&2
cmake --build build/preview --target ampliform-preview >&2

form=${1:-examples/data_entry.dfm}
shift || true
if [ $# -eq 0 ]; then
  set -- --show --client 1000x700 --json
fi
exec build/preview/tools/preview/ampliform-preview "$form" "$@"
