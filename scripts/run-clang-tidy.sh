#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the library sources,
# using the compile_commands.json of the native build (configured if needed).
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/native/compile_commands.json ] || cmake --preset native >/dev/null
# The Windows backend and the other Windows-only sources (*_win32.cpp) are
# left out: they only compile against the Windows headers.
mapfile -t files < <(git ls-files ':(glob)core/*.cpp' ':(glob)geometry/*.cpp' ':(glob)component/*.cpp' \
  ':(glob)platform/classlib/*.cpp' ':(glob)platform/classlib/formats/*.cpp' ':(glob)platform/os/*.cpp' ':(glob)platform/os/sim/*.cpp' \
  ':(exclude,glob)**/*_win32.cpp')
jobs=$(nproc 2>/dev/null || echo 2)
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 clang-tidy -p build/native --quiet --warnings-as-errors='*'
