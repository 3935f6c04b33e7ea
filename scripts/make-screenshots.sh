#!/usr/bin/env bash
# Makes the README's pictures of the two Windows demo programs: builds them
# with the mingw preset and runs each under Wine in a private Xvfb display,
# at its design client size and then stretched:
#
#   docs/images/data_entry-1.png, -2.png     ampliform-demo with examples/data_entry.dfm
#   docs/images/dialog-demo-1.png, -2.png    ampliform-dialog-demo (its resource dialog)
#
#   scripts/make-screenshots.sh [BUILD_DIR]  (default build/mingw)
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/mingw}"

scripts/ensure-packages.sh g++-mingw-w64-x86-64 wine64 xvfb
cmake --preset mingw -B "$build" >/dev/null
cmake --build "$build" --target ampliform-demo ampliform-dialog-demo

run() { tools/wine/run-under-wine.sh --build-dir "$build" "$@"; }

# data_entry.dfm is designed with a client area of 624 x 441.
run "$build/examples/demo/ampliform-demo.exe" examples/data_entry.dfm \
  --screenshot docs/images/data_entry --client 624x441 --client 900x600
# The dialog's 260 x 180 dialog units of "MS Shell Dlg" 8 are 455 x 293
# pixels at 96 dpi under Wine; the second picture doubles both sides.
run "$build/examples/dialog_demo/ampliform-dialog-demo.exe" \
  --screenshot docs/images/dialog-demo --client 455x293 --client 910x586
