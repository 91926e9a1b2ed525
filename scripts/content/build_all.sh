#!/usr/bin/env bash
# Rebuilds everything under assets/ that the content pipeline owns.
#   scripts/content/build_all.sh [--check build/release/app/glyphor-tools]
set -euo pipefail
args=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--check" ] && [ $# -ge 2 ]; then
    tool="$2"
    case "$tool" in /*) ;; *) tool="$PWD/$tool" ;; esac
    args+=(--check "$tool")
    shift 2
  else
    args+=("$1")
    shift
  fi
done
cd "$(dirname "$0")"
./install.sh
/usr/bin/python3 make_pack.py
/usr/bin/python3 build_levels.py "${args[@]}"
/usr/bin/python3 draw_images.py
