#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over the library sources,
# using the compile_commands.json of the native build (configured if needed).
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/native/compile_commands.json ] || cmake --preset native >/dev/null
mapfile -t files < <(git ls-files 'core/*.cpp' 'geometry/*.cpp' 'component/*.cpp' 'platform/classlib/*.cpp' 'platform/os/*.cpp' 'platform/os/sim/*.cpp')
jobs=$(nproc 2>/dev/null || echo 2)
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 clang-tidy -p build/native --quiet
