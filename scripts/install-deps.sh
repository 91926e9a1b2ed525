#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Checks first and installs only what is missing; works as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libicu-dev libssl-dev libcurl4-openssl-dev libsqlite3-dev
  zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev
  libnotify-dev
  fonts-dejavu-core fonts-droid-fallback
  python3 python3-pil
)

. "$(dirname "$0")/lib/install-missing.sh"
install_missing install-deps "${PACKAGES[@]}"
