#!/usr/bin/env bash
# Runs the core, component and reliability suites under Valgrind memcheck
# (every error and every definite or possible leak fails the run). Valgrind
# does not mix with the sanitizers: this uses a plain build of its own
# (AMPLIFORM_VALGRIND_BUILD_DIR, default build/valgrind).
set -euo pipefail
cd "$(dirname "$0")/.."

build="${AMPLIFORM_VALGRIND_BUILD_DIR:-build/valgrind}"
suites=(ampliform-tests-core ampliform-tests-component ampliform-tests-reliability)
jobs=$(nproc 2>/dev/null || echo 2)

command -v valgrind >/dev/null || { echo "run-valgrind.sh: valgrind is not installed (apt-get install valgrind)" >&2; exit 2; }
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DAMPLIFORM_WERROR=ON -DAMPLIFORM_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${suites[@]}" -j "$jobs"

status=0
for suite in "${suites[@]}"; do
  binary=$(find "$build/tests" -type f -name "$suite" -perm -u+x | head -n 1)
  echo "== $suite under memcheck"
  # The 50,000-control load is a size test, far too slow under memcheck.
  if ! AMPLIFORM_BACKEND=sim valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,possible \
      --suppressions=scripts/valgrind-gtest.supp \
      --quiet "$binary" --gtest_brief=1 --gtest_filter='-*FiftyThousand*'; then
    status=1
  fi
done
exit "$status"
