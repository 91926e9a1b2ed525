#!/usr/bin/env bash
# Takes the eco event's screenshots (docs/eco-play.png, docs/eco-bottles.png, docs/eco-certificate.png)
# with the optimised build configured with development aids:
#   cmake --preset release -DGLYPHOR_DEV_BUILD=ON && cmake --build --preset release --target glyphor
# Each shot starts from a data folder in which the event is on and three bottles are full.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game="${GLYPHOR_BIN:-$root/build/release/app/glyphor}"

shot() {
  local view=$1 out=$2 frames=$3 dir
  dir=$(mktemp -d)
  cat > "$dir/SaveFile.es3" <<'SAVE'
{
  "SavedLanguage": {"type":"string","value":"en"},
  "coins": {"type":"int","value":640},
  "dummyKey": {"type":"string","value":"dummyValue"},
  "globalScore": {"type":"int","value":9},
  "hasDoneTutorial": {"type":"bool","value":true},
  "maxlevel": {"type":"int","value":9},
  "shownVuzoInfo": {"type":"bool","value":true},
  "vuzoActive": {"type":"bool","value":true},
  "vuzoCoinsbytype": {"type":"int[]","value":[25,25,25,16,0]},
  "weeklyScore": {"type":"int","value":70}
}
SAVE
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy GLYPHOR_ASSETS_DIR="$root/assets" GLYPHOR_ECO_SHOWCASE="$view" \
    "$game" --data-dir "$dir" --screenshot "$out" --frames "$frames"
  rm -rf "$dir"
}

shot play "${OUT_DIR:-$root/docs}/eco-play.png" 150
shot bottles "${OUT_DIR:-$root/docs}/eco-bottles.png" 170
shot certificate "${OUT_DIR:-$root/docs}/eco-certificate.png" 200
