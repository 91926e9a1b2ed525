#!/usr/bin/env bash
# Installs what scripts/fonts/make_fonts.py needs (not the game: it ships the fonts it makes).
# Checks first and installs only what is missing; works as root or through sudo.
set -euo pipefail

PACKAGES=(fonts-noto-core fonts-noto-cjk python3 python3-fonttools)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "fonts/install: installing ${missing[*]}" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
