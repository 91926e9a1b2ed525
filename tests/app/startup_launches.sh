#!/usr/bin/env bash
# Starts the real game process (windowless) from a fresh data folder with the stand-ins answering,
# failing, never answering and offline, and checks from its log that "Main" is reached and playable.
# Usage: startup_launches.sh PATH/TO/glyphor
set -euo pipefail
game="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
failed=0

launch() {
  local name="$1" kits="$2" server="$3"
  shift 3
  local data="$root/$name"
  mkdir -p "$data/cloud"
  [ -n "$kits" ] && printf '%s\n' "$kits" > "$data/kits.json"
  [ -n "$server" ] && printf '%s\n' "$server" > "$data/cloud/remote_config.json"
  local log="$data/run.log"
  if ! timeout 120 "$game" --headless --frames 1500 --data-dir "$data" "$@" > "$log" 2>&1; then
    echo "FAIL $name: the process did not end well"; failed=1; tail -20 "$log"; return
  fi
  local ok=1
  grep -q "TIMELINE .*: scenes .*Main" "$log" || { echo "FAIL $name: Main never came"; ok=0; }
  grep -q "TIMELINE .*: Main interactive" "$log" || { echo "FAIL $name: Main was never playable"; ok=0; }
  grep -q "Custom Event: START_LEVEL_1" "$log" || { echo "FAIL $name: the first level never started"; ok=0; }
  grep -q "Showing screen game" "$log" || { echo "FAIL $name: the game screen never showed"; ok=0; }
  if [ $ok -eq 1 ]; then echo "ok   $name"; else failed=1; fi
  grep "TIMELINE" "$log" | sed 's/^\[info\] Tovo.STARTUP.TIMELINE /       /'
}

values='{"PRICE_HINT": 60, "VERSION_ANDROID": "0.1.0"}'
launch answering       '{}' "$values"
launch answering-loading '{}' "$values" --first-scene Loading
launch failing         '{"remoteConfig": {"outcome": "failure"}, "analytics": {"status": "UnavailableOther"}, "servicesCore": {"outcome": "failure"}}' "$values" --first-scene Loading
launch failing-boot    '{"remoteConfig": {"outcome": "failure"}, "analytics": {"status": "UnavailableOther"}}' "$values"
launch silent          '{"remoteConfig": {"outcome": "never"}, "analytics": {"status": "never"}}' "$values"
launch silent-loading  '{"remoteConfig": {"outcome": "never"}, "servicesCore": {"outcome": "never"}}' "$values" --first-scene Loading
launch offline         '{}' "$values" --offline
launch offline-loading '{}' "$values" --offline --first-scene Loading
exit $failed
