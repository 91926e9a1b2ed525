#!/usr/bin/env bash
# Takes docs/level-ru.png, docs/level-gr.png, docs/level-ja.png (level 3 part played, every board
# word but one found) and docs/languages.png (the language popup) from a build with the
# development aids, under the offscreen video driver. Needs the languages' content
# (scripts/content/build_languages.sh) and python3-pil to keep each picture under 250 KB.
#   bash scripts/fonts/screenshots.sh [BUILD_DIR]      (default build/dev; assets from GLYPHOR_ASSETS_DIR, else ./assets)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/dev}
assets=${GLYPHOR_ASSETS_DIR:-$PWD/assets}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shot() {  # data folder, picture, frames, extra environment
  local data=$1 out=$2 frames=$3
  shift 3
  env "$@" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy GLYPHOR_ASSETS_DIR="$assets" \
    "$build/app/glyphor" --data-dir "$data" --screenshot "$out" --frames "$frames" > "$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }
  # Fewer colours where the picture is too big for the docs.
  /usr/bin/python3 - "$out" <<'PY'
import os, sys
from PIL import Image
path = sys.argv[1]
if os.path.getsize(path) > 250_000:
    Image.open(path).convert("RGB").quantize(colors=256, method=Image.Quantize.MEDIANCUT).save(path, optimize=True)
print("%s: %d bytes" % (path, os.path.getsize(path)))
PY
}

for lang in ru gr ja; do
  mkdir -p "$work/$lang"
  /usr/bin/python3 scripts/fonts/level_save.py "$build/app/glyphor-tools" "$assets" "$lang" 3 "$work/$lang"
  shot "$work/$lang" "docs/level-$lang.png" 150
done
mkdir -p "$work/languages"
shot "$work/languages" docs/languages.png 150 GLYPHOR_SHOWCASE=languages
