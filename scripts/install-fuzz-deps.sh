#!/usr/bin/env bash
# Installs what the fuzz harnesses need beyond install-deps.sh: clang and its libFuzzer runtime.
# Checks first and installs only what is missing; works as root or through sudo.
set -euo pipefail

PACKAGES=(clang libclang-rt-14-dev llvm)

. "$(dirname "$0")/lib/install-missing.sh"
install_missing install-fuzz-deps "${PACKAGES[@]}"
