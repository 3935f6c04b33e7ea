#!/usr/bin/env bash
# Runs one Windows executable under 64-bit Wine inside a private Xvfb display
# and returns the executable's exit code.
#
#   run-under-wine.sh [--build-dir DIR] EXE [ARGS...]
#
# The Wine prefix is AMPLIFORM_WINEPREFIX, or DIR/wineprefix where DIR is the
# build folder given, else the nearest folder above EXE holding
# CMakeCache.txt. The prefix is created on first use and reused. With
# AMPLIFORM_WINE_DPI=N (default 96) the screen has N dpi, in a prefix of its
# own (DIR/wineprefix-N unless AMPLIFORM_WINEPREFIX names one); with
# AMPLIFORM_WINE_MONITORS=2 the display has two monitors. The run is
# bounded by AMPLIFORM_WINE_TIMEOUT seconds (default 600; exit code 124 when
# it runs out). Xvfb is stopped on every way out of this script.
set -u

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=wine-session.sh
. "$here/wine-session.sh"

usage() {
  echo "usage: $(basename "$0") [--build-dir DIR] EXE [ARGS...]" >&2
  exit 2
}

build_dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) [ $# -ge 2 ] || usage; build_dir="$2"; shift 2 ;;
    --build-dir=*) build_dir="${1#--build-dir=}"; shift ;;
    -h|--help) usage ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || usage
exe="$1"
shift
if [ ! -f "$exe" ]; then
  echo "run-under-wine: no such executable: $exe" >&2
  exit 2
fi
[ -n "$build_dir" ] || build_dir="$(ws_build_root_of "$exe")"
dpi="$(ws_dpi)" || exit 2
prefix="${AMPLIFORM_WINEPREFIX:-$(ws_default_prefix "$build_dir" "$dpi")}"

trap ws_end EXIT
trap 'ws_interrupt 130' INT
trap 'ws_interrupt 143' TERM

ws_begin "$prefix" || exit 125
ws_run "$exe" "$@"
status=$?
exit "$status"
