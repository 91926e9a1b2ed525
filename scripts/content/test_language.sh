#!/usr/bin/env bash
# One language's content check with the optimised build's tool:
#   scripts/content/test_language.sh XX TOOL ASSETS
# fails with a clear message when the tool or a generated file is missing.
set -euo pipefail
code="$1" tool="$2" assets="$3"
if [ ! -x "$tool" ]; then
  echo "content check $code: no release tool at $tool (cmake --preset release &&" \
       "cmake --build --preset release --target glyphor-tools; make test does both)" >&2
  exit 1
fi
up="$(echo "$code" | tr a-z A-Z)"
for f in "$assets/Chapters/CHAPTERS_$up.txt" "$assets/Events/DailyChallenge/$code.txt" "$assets/ExtraWords/$up.txt"; do
  if [ ! -f "$f" ]; then
    echo "content check $code: $f is missing (scripts/content/build_languages.sh $code makes it; make test runs it)" >&2
    exit 1
  fi
done
exec "$tool" test-levels "$code" --assets "$assets" --jobs "${CONTENT_TEST_JOBS:-4}"
