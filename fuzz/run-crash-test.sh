#!/usr/bin/env bash
# The long crash-consistency run: the test program of `make test` with more kills.
# Usage: fuzz/run-crash-test.sh [RUNS] (default 600). Needs the dev build (cmake --preset dev).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cmake --build --preset dev -j "${JOBS:-5}" --target test_game_savescrash >/dev/null
# The children run the program again: a copy keeps a rebuild during the run from replacing it.
BIN="$(mktemp)"
trap 'rm -f "$BIN"' EXIT
cp "$ROOT/build/dev/tests/test_game_savescrash" "$BIN"
chmod +x "$BIN"
GLYPHOR_CRASH_RUNS="${1:-600}" GLYPHOR_CRASH_SEED="${GLYPHOR_CRASH_SEED:-$RANDOM}" \
  "$BIN" --gtest_filter='CrashConsistency.*' | grep -E '^\[crash\]|Failure|FAILED|PASSED'
