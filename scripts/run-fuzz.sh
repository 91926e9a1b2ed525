#!/usr/bin/env bash
# Runs every fuzz harness for a set time on a copy of its committed seeds and prints executions and
# executions per second per harness. Usage: run-fuzz.sh [SECONDS] [HARNESS...]
# A crash leaves its input in build/fuzz/findings/<harness>/ and makes the script exit non-zero.
set -uo pipefail

SECONDS_EACH="${1:-60}"
shift || true
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BIN="$ROOT/build/fuzz/fuzz"
WORK="$ROOT/build/fuzz/run/$$"
FINDINGS="$ROOT/build/fuzz/findings"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in "$BIN"/fuzz_*; do [ -x "$f" ] && harnesses+=("$(basename "$f")"); done
fi

status=0
printf '%-20s %14s %12s %8s\n' harness executions exec/s result
for name in "${harnesses[@]}"; do
  corpus="$WORK/$name"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$FINDINGS/$name"
  cp "$ROOT/fuzz/corpus/$name"/* "$corpus"/ 2>/dev/null || true
  log="$WORK/$name.log"
  "$BIN/$name" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$FINDINGS/$name/" "$corpus" >"$log" 2>&1
  rc=$?
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  result=ok
  if [ $rc -ne 0 ]; then result="CRASH"; status=1; fi
  printf '%-20s %14s %12s %8s\n' "$name" "${execs:-?}" "${rate:-?}" "$result"
  if [ $rc -ne 0 ]; then
    grep -m5 -E 'ERROR|SUMMARY|fuzz check failed' "$log" | sed 's/^/    /'
    cp "$log" "$FINDINGS/$name/"
  fi
done
rm -rf "$WORK"
exit $status
