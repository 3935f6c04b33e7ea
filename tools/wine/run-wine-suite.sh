#!/usr/bin/env bash
# Runs every test executable of a MinGW build under Wine, in one Xvfb and Wine
# session, and prints "N passed, M failed at D dpi" (", on 2 monitors" when
# the display has two). Exits non-zero on any failure.
#
#   run-wine-suite.sh [--suites LIST] [--backend sim|real] BUILD_DIR [GTEST_ARGS...]
#
# First checks that Wine draws the reference faces as the simulated desktop's
# text model measures them (wine-session.sh, ws_check_faces), and stops with
# the face named if not. Then runs each ampliform-tests-*.exe found under
# BUILD_DIR. A suite that reads
# the environment variable AMPLIFORM_BACKEND (its test main picks the OS layer
# backend from it) is run twice, with AMPLIFORM_BACKEND=sim and =real; any
# other suite runs once with the variable unset. A suite counts as reading it
# when the executable holds the literal name AMPLIFORM_BACKEND. Extra
# arguments go to every suite (e.g. --gtest_brief=1).
#
#   --suites LIST   only these suites, by the names after "ampliform-tests-",
#                   separated by commas (e.g. component,messages)
#   --backend B     the suites that read AMPLIFORM_BACKEND run on B only
#
# The screen has AMPLIFORM_WINE_DPI dpi (default 96), in the prefix of that
# resolution, and the display AMPLIFORM_WINE_MONITORS monitors (default 1;
# see wine-session.sh). The full output of each run is kept in
# BUILD_DIR/wine-logs/ at 96 dpi, BUILD_DIR/wine-logs-<dpi>/ at another, with
# "-2mon" added on two monitors; the output of failed runs is also printed.
# Settings as for run-under-wine.sh.
set -u

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=wine-session.sh
. "$here/wine-session.sh"

usage() {
  echo "usage: $(basename "$0") [--suites LIST] [--backend sim|real] BUILD_DIR [GTEST_ARGS...]" >&2
  exit 2
}

only_suites=""
only_backend=""
while [ $# -gt 0 ]; do
  case "$1" in
    --suites) [ $# -ge 2 ] || usage; only_suites="$2"; shift 2 ;;
    --suites=*) only_suites="${1#--suites=}"; shift ;;
    --backend) [ $# -ge 2 ] || usage; only_backend="$2"; shift 2 ;;
    --backend=*) only_backend="${1#--backend=}"; shift ;;
    -h|--help) usage ;;
    *) break ;;
  esac
done
case "$only_backend" in
  "" | sim | real) ;;
  *) echo "run-wine-suite: --backend takes sim or real, not '$only_backend'" >&2; exit 2 ;;
esac
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  usage
fi
build_dir="$(cd "$1" && pwd)"
shift
dpi="$(ws_dpi)" || exit 2
monitors="$(ws_monitors)" || exit 2
prefix="${AMPLIFORM_WINEPREFIX:-$(ws_default_prefix "$build_dir" "$dpi")}"
if [ "$dpi" -eq 96 ]; then
  logs="$build_dir/wine-logs"
else
  logs="$build_dir/wine-logs-$dpi"
fi
# What the summary says of the run.
where="at $dpi dpi"
if [ "$monitors" -gt 1 ]; then
  logs="$logs-${monitors}mon"
  where="$where, on $monitors monitors"
fi
# Set per run below; a value from the caller's environment would leak into
# the suites that are run once.
unset AMPLIFORM_BACKEND

# The prefixes of every resolution are passed over: they hold no suites.
mapfile -t found < <(find "$build_dir" \( -path "$prefix" -o -path "$build_dir/wineprefix*" \) \
  -prune -o -type f -name 'ampliform-tests-*.exe' -print | sort)
suites=()
for exe in "${found[@]}"; do
  name="$(basename "$exe" .exe)"
  if [ -z "$only_suites" ] || [[ ",$only_suites," == *",${name#ampliform-tests-},"* ]]; then
    suites+=("$exe")
  fi
done
if [ "${#suites[@]}" -eq 0 ]; then
  echo "run-wine-suite: no ampliform-tests-*.exe${only_suites:+ of $only_suites} under $build_dir" >&2
  exit 2
fi

# True when the executable reads AMPLIFORM_BACKEND (narrow or UTF-16 literal).
reads_backend_variable() {
  LC_ALL=C grep -aqF 'AMPLIFORM_BACKEND' "$1" && return 0
  LC_ALL=C grep -aqP 'A\x00M\x00P\x00L\x00I\x00F\x00O\x00R\x00M\x00_\x00B\x00A\x00C\x00K\x00E\x00N\x00D\x00' "$1"
}

trap ws_end EXIT
trap 'ws_interrupt 130' INT
trap 'ws_interrupt 143' TERM

ws_begin "$prefix" || exit 125
# The faces first: every comparison of text with the simulated desktop
# depends on them.
ws_check_faces "$build_dir/tools/face_probe/ampliform-face-probe.exe" || exit 125
mkdir -p "$logs"
echo "screen at $dpi dpi, $monitors monitor(s) of $AMPLIFORM_WINE_SCREENS (Wine prefix $prefix)"

passed=0
failed=0
failures=()

# Runs one suite once; backend "" leaves AMPLIFORM_BACKEND unset.
run_one() {
  local exe="$1" backend="$2"
  shift 2
  local name label log status
  name="$(basename "$exe" .exe)"
  label="$name"
  log="$logs/$name.log"
  if [ -n "$backend" ]; then
    label="$name [$backend]"
    log="$logs/$name.$backend.log"
  fi
  # Run from the executable's folder, in this shell (not a subshell) so the
  # traps can reach the program.
  cd "$(dirname "$exe")" || return 1
  if [ -n "$backend" ]; then
    AMPLIFORM_BACKEND="$backend" ws_run "$exe" "$@" >"$log" 2>&1
  else
    ws_run "$exe" "$@" >"$log" 2>&1
  fi
  status=$?
  cd "$build_dir" || return 1
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
    echo "PASS  $label"
  else
    failed=$((failed + 1))
    failures+=("$label")
    if [ "$status" -eq 124 ]; then
      echo "FAIL  $label (timed out, log $log)"
    else
      echo "FAIL  $label (exit $status, log $log)"
    fi
    sed 's/^/    | /' "$log"
  fi
}

for exe in "${suites[@]}"; do
  if reads_backend_variable "$exe"; then
    for backend in sim real; do
      if [ -z "$only_backend" ] || [ "$backend" = "$only_backend" ]; then
        run_one "$exe" "$backend" "$@"
      fi
    done
  else
    run_one "$exe" "" "$@"
  fi
done

echo "$passed passed, $failed failed $where"
if [ "$failed" -ne 0 ]; then
  printf "failed $where: %s\n" "${failures[@]}"
  exit 1
fi
exit 0
