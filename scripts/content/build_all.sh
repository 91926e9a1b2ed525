#!/usr/bin/env bash
# Rebuilds everything under assets/ that the content pipeline owns.
#   build_all.sh [--check path/to/glyphor-tools]
set -euo pipefail
cd "$(dirname "$0")"
./install.sh
/usr/bin/python3 make_pack.py
/usr/bin/python3 build_levels.py "$@"
/usr/bin/python3 draw_images.py
