#!/usr/bin/env bash
# Installs what scripts/fonts/make_fonts.py needs (not the game: it ships the fonts it makes).
# Checks first and installs only what is missing; works as root or through sudo.
set -euo pipefail

PACKAGES=(fonts-noto-core fonts-noto-cjk python3 python3-fonttools)

. "$(dirname "$0")/../lib/install-missing.sh"
install_missing fonts/install "${PACKAGES[@]}"
