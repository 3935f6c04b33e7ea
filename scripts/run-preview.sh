#!/usr/bin/env bash
# The main job: builds the library and the preview tool, then runs a form
# file through it the way an application would, printing the JSON states.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-packages.sh >&2
cmake --preset native >&2
cmake --build --preset native --target ampliform-preview >&2

form=${1:-examples/data_entry.dfm}
shift || true
if [ $# -eq 0 ]; then
  set -- --show --client 1000x700 --json
fi
exec build/native/tools/preview/ampliform-preview "$form" "$@"
