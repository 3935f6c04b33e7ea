#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. As root it runs
# apt-get itself; otherwise it prints the one line to run and fails.
set -euo pipefail

# What building the library and the preview tool needs; the tests and the
# benchmarks add GoogleTest and Google Benchmark. --build-only leaves those
# two out (the main job needs no more).
build_packages=(cmake ninja-build g++ nlohmann-json3-dev libcli11-dev pkg-config libcairo2-dev)
test_packages=(googletest libbenchmark-dev)
if [ "${1:-}" = "--build-only" ]; then
  shift
  test_packages=()
fi
packages=("${build_packages[@]}" "${test_packages[@]}" "$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
