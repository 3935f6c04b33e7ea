# shellcheck shell=bash
# Shared pieces of a Wine session for the cross-built executables: a private
# Xvfb display, a reused 64-bit Wine prefix, and a bounded run of one program.
# Sourced by run-under-wine.sh and run-wine-suite.sh; not run on its own.
#
# Settings (environment):
#   AMPLIFORM_WINE          the Wine loader to use (default: wine64 on PATH,
#                           then /usr/lib/wine/wine64, then wine)
#   AMPLIFORM_WINE_DPI      the screen resolution of the prefix, LogPixels
#                           (default 96); a prefix is made for one resolution
#   AMPLIFORM_WINEPREFIX    the Wine prefix (default: <build dir>/wineprefix
#                           at 96 dpi, <build dir>/wineprefix-<dpi> otherwise)
#   AMPLIFORM_WINE_MONITORS the monitors of the display, 1 (default: one
#                           screen of 1920x1080) or 2 (Xinerama over two
#                           screens, 1920x1080 and 1280x1440, both at the
#                           origin as Xvfb places them); a prefix serves both
#   AMPLIFORM_WINE_TIMEOUT  seconds one program may run (default 600)
#   AMPLIFORM_XVFB_TIMEOUT  seconds to wait for Xvfb to come up (default 20)
#
# The programs see the screens the display was made with in
# AMPLIFORM_WINE_SCREENS ("1920x1080,1280x1440"), to compare with what the
# system reports of its monitors.
#
# Every function reports on stderr with the prefix "wine-session:" and
# returns non-zero on failure; only ws_interrupt (for traps) exits the script.

ws_log() { printf 'wine-session: %s\n' "$*" >&2; }

# The pid of the Xvfb this session started, and the session's scratch folder.
WS_XVFB_PID=""
WS_SCRATCH=""

# Picks the 64-bit Wine loader and the wineserver that belongs to it.
ws_find_wine() {
  if [ -n "${AMPLIFORM_WINE:-}" ]; then
    WS_WINE="$AMPLIFORM_WINE"
  elif command -v wine64 >/dev/null 2>&1; then
    WS_WINE="$(command -v wine64)"
  elif [ -x /usr/lib/wine/wine64 ]; then
    # Debian's wine64 package keeps the loader off PATH; its /usr/bin/wine
    # wrapper does what follows, minus the hint about a missing wine32.
    WS_WINE=/usr/lib/wine/wine64
  elif command -v wine >/dev/null 2>&1; then
    WS_WINE="$(command -v wine)"
  else
    ws_log "no Wine loader found (install wine64 or set AMPLIFORM_WINE)"
    return 1
  fi
  case "$WS_WINE" in
    */wine64) export WINELOADER="$WS_WINE" ;;
  esac
  local dir
  dir="$(dirname "$WS_WINE")"
  if [ -x "$dir/wineserver" ]; then
    WS_WINESERVER="$dir/wineserver"
  elif command -v wineserver >/dev/null 2>&1; then
    WS_WINESERVER="$(command -v wineserver)"
  else
    ws_log "no wineserver found next to $WS_WINE"
    return 1
  fi
  export WINESERVER="$WS_WINESERVER"
}

# Walks up from a path to the folder holding CMakeCache.txt (the build root);
# falls back to the path's own folder.
ws_build_root_of() {
  local dir
  dir="$(cd "$(dirname "$1")" && pwd)"
  local probe="$dir"
  while [ "$probe" != "/" ]; do
    if [ -f "$probe/CMakeCache.txt" ]; then
      printf '%s\n' "$probe"
      return 0
    fi
    probe="$(dirname "$probe")"
  done
  printf '%s\n' "$dir"
}

# The monitor count the session asks for: AMPLIFORM_WINE_MONITORS, 1 or 2.
ws_monitors() {
  local monitors="${AMPLIFORM_WINE_MONITORS:-1}"
  case "$monitors" in
    1 | 2) printf '%s\n' "$monitors" ;;
    *) ws_log "AMPLIFORM_WINE_MONITORS must be 1 or 2, not '$monitors'"; return 1 ;;
  esac
}

# The screens of the display for a monitor count, as WxH separated by commas.
# The first, the primary monitor, is the one screen's size, so that what the
# suites take of the screen holds on two; the second overlaps it and reaches
# below it, and the virtual screen's bottom right corner is on neither.
ws_screens() {
  if [ "$1" -eq 2 ]; then
    printf '%s\n' "1920x1080,1280x1440"
  else
    printf '%s\n' "1920x1080"
  fi
}

# Starts a private Xvfb and exports DISPLAY. Xvfb picks a free display
# itself (-displayfd) and writes its number once it accepts clients;
# AMPLIFORM_XVFB_DISPLAY=N asks for display :N instead (it must be free).
#
# Two monitors are two X screens joined by Xinerama. Xvfb's RandR would
# report one output the size of the root window, and Wine's X11 driver asks
# RandR before Xinerama, so RandR is left out of that display.
ws_start_xvfb() {
  if ! command -v Xvfb >/dev/null 2>&1; then
    ws_log "Xvfb not found (install xvfb)"
    return 1
  fi
  local monitors screens screen index
  monitors="$(ws_monitors)" || return 1
  screens="$(ws_screens "$monitors")"
  local args=()
  [ "$monitors" -gt 1 ] && args+=(+xinerama -extension RANDR)
  index=0
  for screen in ${screens//,/ }; do
    args+=(-screen "$index" "${screen}x24")
    index=$((index + 1))
  done
  export AMPLIFORM_WINE_SCREENS="$screens"
  local wait_limit waited n="" number_file="$WS_SCRATCH/display"
  wait_limit=$(( ${AMPLIFORM_XVFB_TIMEOUT:-20} * 10 ))
  : >"$number_file"
  if [ -n "${AMPLIFORM_XVFB_DISPLAY:-}" ]; then
    case "$AMPLIFORM_XVFB_DISPLAY" in
      *[!0-9]*) ws_log "AMPLIFORM_XVFB_DISPLAY must be a display number"; return 1 ;;
    esac
    n="$AMPLIFORM_XVFB_DISPLAY"
    Xvfb ":$n" "${args[@]}" -nolisten tcp >"$WS_SCRATCH/xvfb.log" 2>&1 &
  else
    Xvfb -displayfd 3 "${args[@]}" -nolisten tcp 3>"$number_file" >"$WS_SCRATCH/xvfb.log" 2>&1 &
  fi
  WS_XVFB_PID=$!
  waited=0
  while [ "$waited" -lt "$wait_limit" ]; do
    if ! kill -0 "$WS_XVFB_PID" 2>/dev/null; then
      break
    fi
    [ -z "$n" ] && n="$(tr -dc '0-9' <"$number_file")"
    if [ -n "$n" ] && [ -S "/tmp/.X11-unix/X$n" ]; then
      export DISPLAY=":$n"
      return 0
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  ws_stop_xvfb
  ws_log "Xvfb did not start${n:+ on :$n}"
  cat "$WS_SCRATCH/xvfb.log" >&2
  return 1
}

# Stops the session's Xvfb by its pid.
ws_stop_xvfb() {
  if [ -n "$WS_XVFB_PID" ]; then
    kill "$WS_XVFB_PID" 2>/dev/null
    wait "$WS_XVFB_PID" 2>/dev/null
    WS_XVFB_PID=""
  fi
}

# Environment of every Wine process of the session.
ws_export_environment() {
  export WINEPREFIX="$1"
  export WINEARCH=win64
  export WINEDEBUG=-all
  # No Mono or Gecko: their install prompts would wait forever on Xvfb.
  # Nor the crash debugger: winedbg would wait on the console for a command,
  # so a crashing program would hang until its timeout instead of failing.
  export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d"
  # Xlib reads ~/.Xdefaults-<host> unless XENVIRONMENT names a file; an inert
  # one keeps the user's resources out of the measured window metrics.
  printf '! no X resources for the Wine test session\n' >"$WS_SCRATCH/Xresources"
  export XENVIRONMENT="$WS_SCRATCH/Xresources"
}

# The screen resolution the session asks for: AMPLIFORM_WINE_DPI, a whole
# number from 48 to 960, else 96.
ws_dpi() {
  local dpi="${AMPLIFORM_WINE_DPI:-96}"
  case "$dpi" in
    '' | *[!0-9]*) ws_log "AMPLIFORM_WINE_DPI must be a whole number, not '$dpi'"; return 1 ;;
  esac
  dpi=$((10#$dpi))
  if [ "$dpi" -lt 48 ] || [ "$dpi" -gt 960 ]; then
    ws_log "AMPLIFORM_WINE_DPI must be 48 to 960, not $dpi"
    return 1
  fi
  printf '%s\n' "$dpi"
}

# The prefix of a build folder for a resolution: one prefix per resolution,
# so that the suites can run at several without rewriting a prefix each time.
ws_default_prefix() {
  local build_dir="$1" dpi="$2"
  if [ "$dpi" -eq 96 ]; then
    printf '%s\n' "$build_dir/wineprefix"
  else
    printf '%s\n' "$build_dir/wineprefix-$dpi"
  fi
}

# The faces the forms name, as the suites compare them with Windows: Wine's
# own Tahoma, MS Sans Serif, Courier, System, Marlett and the rest (Debian's
# fonts-wine, which this Wine does not look for by itself: they are linked
# into the prefix's Fonts folder, where Wine loads every font at start), and
# the metric-compatible stand-ins for Arial, Times New Roman and Courier New
# (fonts-liberation2, found through fontconfig). The substitutes map each
# name as Windows does where the face itself is missing: MS Shell Dlg to the
# Tahoma (as Wine maps it; Wine's own interface fonts follow it, which keeps
# them the dialog font's face at every resolution), Microsoft Sans Serif to
# the MS Sans Serif bitmaps, MS Shell Dlg 2 and Segoe UI to Tahoma (the
# nearest of the faces here to Segoe UI's widths), the three core faces to
# their Liberation twins.
WS_FACE_DIRS=(/usr/share/wine/fonts)
WS_FACE_SUBSTITUTES=(
  "MS Shell Dlg=Tahoma"
  "Microsoft Sans Serif=MS Sans Serif"
  "MS Shell Dlg 2=Tahoma"
  "Segoe UI=Tahoma"
  "Arial=Liberation Sans"
  "Times New Roman=Liberation Serif"
  "Courier New=Liberation Mono"
)
ws_install_faces() {
  local prefix="$1" log="$2" dir file fonts="$1/drive_c/windows/Fonts" found=0
  mkdir -p "$fonts" || return 1
  for dir in "${WS_FACE_DIRS[@]}"; do
    for file in "$dir"/*.ttf "$dir"/*.fon; do
      [ -e "$file" ] || continue
      # MS Sans Serif is a bitmap face on Windows; the outline copy would
      # become Wine's face for its own interface fonts at other resolutions.
      if [ "$(basename "$file")" = ms_sans_serif.ttf ]; then
        rm -f "$fonts/ms_sans_serif.ttf"
        continue
      fi
      ln -sf "$file" "$fonts/$(basename "$file")" || return 1
      found=$((found + 1))
    done
  done
  if [ "$found" -eq 0 ]; then
    ws_log "no faces in ${WS_FACE_DIRS[*]} (install fonts-wine)"
    return 1
  fi
  local pair key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
  for pair in "${WS_FACE_SUBSTITUTES[@]}"; do
    timeout --kill-after=10 60 "$WS_WINE" reg add "$key" /v "${pair%%=*}" /t REG_SZ \
      /d "${pair#*=}" /f >>"$log" 2>&1 ||
      { ws_log "could not map the face ${pair%%=*}"; cat "$log" >&2; return 1; }
  done
}

# Checks that Wine draws every face the simulated desktop's text model knows
# as the model measures it (ampliform-face-probe check, from the build
# folder): a face missing or changed names itself, and the suites that
# compare the two backends would fail for that reason alone.
ws_check_faces() {
  local probe="$1" log="$WS_SCRATCH/faces.log"
  if [ ! -f "$probe" ]; then
    ws_log "no face probe at $probe: build the ampliform-face-probe target"
    return 1
  fi
  if ! ws_run "$probe" check >"$log" 2>&1; then
    ws_log "Wine does not draw the reference faces as the text model measures them:"
    grep -v ' measures agree ' "$log" | sed 's/^/    /' >&2
    return 1
  fi
}

# Creates the prefix once (about 10 s) and reuses it afterwards. A lock file
# keeps two sessions from initialising the same prefix at once.
#
# The X11 driver is told not to hand windows to a window manager: there is
# none on the private Xvfb, and for a managed window Wine waits 2 s for one
# on every unmap and turns the X server's answers into extra moves and
# restores. Unmanaged, the window geometry is Wine's alone, as on Windows.
#
# The screen resolution is LogPixels under HKCU\Control Panel\Desktop; Wine
# reads it when a process starts, for LOGPIXELSX/Y and GetDpiForWindow. The
# marker names the resolution: a prefix made for one is never taken for
# another, since the tests of a run at 144 dpi would pass or fail at 96
# without saying so. (The marker's name changes whenever these settings do.)
ws_ensure_prefix() {
  local prefix="$1" dpi="$2"
  local marker="$prefix/.ampliform-prefix-v4-dpi$dpi"
  [ -f "$marker" ] && return 0
  mkdir -p "$(dirname "$prefix")" || return 1
  (
    flock -w 300 9 || { ws_log "timed out waiting for the prefix lock"; exit 1; }
    [ -f "$marker" ] && exit 0
    local other
    for other in "$prefix"/.ampliform-prefix-v4-dpi*; do
      [ -e "$other" ] || continue
      ws_log "prefix $prefix was made for ${other##*-dpi} dpi, not $dpi: give another" \
        "AMPLIFORM_WINEPREFIX"
      exit 1
    done
    local log="$WS_SCRATCH/wineboot.log"
    ws_log "creating Wine prefix $prefix at $dpi dpi"
    timeout --kill-after=10 300 "$WS_WINE" wineboot -i >"$log" 2>&1 ||
      { ws_log "wineboot -i failed"; cat "$log" >&2; exit 1; }
    timeout --kill-after=10 60 "$WS_WINE" reg add 'HKCU\Software\Wine\X11 Driver' \
      /v Managed /t REG_SZ /d N /f >>"$log" 2>&1 ||
      { ws_log "could not configure the X11 driver"; cat "$log" >&2; exit 1; }
    timeout --kill-after=10 60 "$WS_WINE" reg add 'HKCU\Control Panel\Desktop' \
      /v LogPixels /t REG_DWORD /d "$dpi" /f >>"$log" 2>&1 ||
      { ws_log "could not set the resolution"; cat "$log" >&2; exit 1; }
    ws_install_faces "$prefix" "$log" || exit 1
    # wineboot and reg return before the server has written the registry out.
    timeout --kill-after=10 120 "$WS_WINESERVER" -w
    date >"$marker"
  ) 9>"$prefix.lock"
}

# Everything up to the first program: loader, display, environment, prefix
# (made at the resolution AMPLIFORM_WINE_DPI names; WS_DPI holds it after).
WS_DPI=""
ws_begin() {
  local prefix="$1"
  WS_DPI="$(ws_dpi)" || return 1
  # Wine wants an absolute prefix path.
  case "$prefix" in
    /*) ;;
    *) prefix="$PWD/$prefix" ;;
  esac
  ws_find_wine || return 1
  WS_SCRATCH="$(mktemp -d "${TMPDIR:-/tmp}/ampliform-wine.XXXXXX")" || return 1
  ws_start_xvfb || return 1
  ws_export_environment "$prefix"
  ws_ensure_prefix "$prefix" "$WS_DPI"
}

# Runs one Windows program with its arguments, bounded in time; returns its
# exit code (124 when it ran out of time). It runs in the background and is
# waited for, so that a signal reaches the script's trap at once instead of
# after the program (see ws_interrupt).
WS_RUN_PID=""
ws_run() {
  local status
  timeout --kill-after=10 "${AMPLIFORM_WINE_TIMEOUT:-600}" "$WS_WINE" "$@" &
  WS_RUN_PID=$!
  wait "$WS_RUN_PID"
  status=$?
  WS_RUN_PID=""
  return "$status"
}

# For the INT and TERM traps: stops the running program (timeout passes the
# signal on to Wine) and leaves with the given status; the EXIT trap then
# runs ws_end.
ws_interrupt() {
  if [ -n "$WS_RUN_PID" ]; then
    kill -TERM "$WS_RUN_PID" 2>/dev/null
    wait "$WS_RUN_PID" 2>/dev/null
    WS_RUN_PID=""
  fi
  exit "$1"
}

# Lets the session's wineserver finish (it exits once its last client has),
# then stops Xvfb and removes the scratch folder. Safe to call twice.
ws_end() {
  if [ -n "$WS_XVFB_PID" ] && [ -n "${WS_WINESERVER:-}" ] && [ -n "${WINEPREFIX:-}" ]; then
    timeout --kill-after=5 60 "$WS_WINESERVER" -w 2>/dev/null
  fi
  ws_stop_xvfb
  if [ -n "$WS_SCRATCH" ] && [ -d "$WS_SCRATCH" ]; then
    rm -rf "$WS_SCRATCH"
  fi
  WS_SCRATCH=""
}
