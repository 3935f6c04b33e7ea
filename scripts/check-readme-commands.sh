#!/usr/bin/env bash
# Runs the preview tool's commands that the README shows in its shell blocks
# (each line that runs build/native/tools/preview/ampliform-preview, directly
# or as $P), with the tool given, writing the pictures into a scratch folder
# instead of docs/images/, and checks that each SVG picture is byte for byte
# the one committed there (the simulated desktop is deterministic; a PNG is
# only checked to be one, its text depends on the machine's fonts).
#
#   scripts/check-readme-commands.sh TOOL [README]
#   AMPLIFORM_README_UPDATE=1 scripts/check-readme-commands.sh TOOL
#       runs them as written, remaking the pictures under docs/images/
set -euo pipefail
cd "$(dirname "$0")/.."
tool="$1"
readme="${2:-README.md}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The shell blocks' lines, continuation lines joined.
mapfile -t lines < <(awk '
  /^```sh/ { inside = 1; next }
  /^```/   { inside = 0; next }
  inside {
    sub(/^[ \t]+/, "")
    if (sub(/\\$/, "")) { pending = pending $0; next }
    print pending $0
    pending = ""
  }' "$readme")

status=0
checked=0
for line in "${lines[@]}"; do
  command="${line%%  #*}"  # a trailing comment after two spaces
  case "$command" in
    '$P '* | 'build/native/tools/preview/ampliform-preview '*) ;;
    *) continue ;;
  esac
  args="${command#* }"
  pictures=$(grep -o 'docs/images/[A-Za-z0-9_.-]*' <<<"$args" || true)
  # The README's own text, run with the tool given; outputs go to the scratch folder.
  if [ "${AMPLIFORM_README_UPDATE:-0}" = 1 ]; then
    eval "set -- $args"
    "$tool" "$@" >/dev/null
    checked=$((checked + 1))
    continue
  fi
  eval "set -- ${args//docs\/images\//$scratch/}"
  if ! "$tool" "$@" >"$scratch/stdout" 2>"$scratch/stderr"; then
    echo "FAILED (exit $?): $command" >&2
    cat "$scratch/stderr" >&2
    status=1
    continue
  fi
  for picture in $pictures; do
    made="$scratch/${picture#docs/images/}"
    case "$picture" in
      *.svg)
        if ! cmp -s "$made" "$picture"; then
          echo "DIFFERS: $picture is not what '$command' makes" >&2
          status=1
        fi
        ;;
      *.png)
        if [ "$(head -c 4 "$made" | od -An -tx1 | tr -d ' \n')" != "89504e47" ]; then
          echo "NOT A PNG: $made from '$command'" >&2
          status=1
        fi
        ;;
    esac
  done
  checked=$((checked + 1))
done
if [ "$checked" -eq 0 ]; then
  echo "no preview command found in $readme" >&2
  exit 1
fi
echo "$checked README preview commands run, their pictures checked" >&2
exit "$status"
