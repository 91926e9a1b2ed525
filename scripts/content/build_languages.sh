#!/usr/bin/env bash
# Makes the word lists of the languages other than English (never committed), in parallel:
#   scripts/content/build_languages.sh [--update-digests] [--check TOOL] [CODES...]
# Default: every language with a module in langs/. A language whose three files already match
# digests.txt is skipped. Every file made is compared with digests.txt afterwards: a mismatch (or a
# language without digests) fails with a message. --update-digests writes the new digests instead
# (developers only, after a deliberate change); --check TOOL runs the board check (checked/xx.tsv).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
digests="$here/digests.txt"
update=0
check=()
codes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --update-digests) update=1; shift ;;
    --check)
      [ $# -ge 2 ] || { echo "build_languages: --check needs the glyphor-tools path" >&2; exit 2; }
      tool="$2"; case "$tool" in /*) ;; *) tool="$PWD/$tool" ;; esac
      check=(--check "$tool" --jobs 2); update=1; shift 2 ;;
    -*) echo "build_languages: unknown option $1" >&2; exit 2 ;;
    *) codes+=("$1"); shift ;;
  esac
done
if [ ${#codes[@]} -eq 0 ]; then
  for f in "$here"/langs/*.py; do
    name="$(basename "$f" .py)"
    case "$name" in base|__init__) continue ;; esac
    codes+=("$name")
  done
fi
for code in "${codes[@]}"; do
  [[ "$code" =~ ^[a-z][a-z]$ ]] && [ -f "$here/langs/$code.py" ] ||
    { echo "build_languages: no language module langs/$code.py" >&2; exit 2; }
done

files_of() {  # the three generated files of a language, relative to the repository root
  local up; up="$(echo "$1" | tr a-z A-Z)"
  echo "assets/Chapters/CHAPTERS_$up.txt assets/Events/DailyChallenge/$1.txt assets/ExtraWords/$up.txt"
}
committed() {  # the committed digest lines of a language's files
  local f
  for f in $(files_of "$1"); do grep -F "  $f" "$digests" 2>/dev/null | grep -E "  $f\$" || true; done
}
matches() {  # the language's files exist and match their three committed digests
  local want
  want="$(committed "$1")"
  [ "$(printf '%s\n' "$want" | grep -c .)" -eq 3 ] || return 1
  (cd "$root" && printf '%s\n' "$want" | sha256sum --check --status 2>/dev/null)
}

todo=()
for code in "${codes[@]}"; do
  if [ "$update" -eq 0 ] && matches "$code"; then continue; fi
  todo+=("$code")
done
if [ ${#todo[@]} -eq 0 ]; then
  echo "content: ${#codes[@]} languages up to date"
  exit 0
fi

bash "$here/install.sh"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
echo "content: building ${todo[*]}"
export PYTHONHASHSEED=0 CONTENT_HUNSPELL_JOBS=1
jobs="$(nproc)"
failed=()
printf '%s\n' "${todo[@]}" | xargs -P "$jobs" -I{} sh -c \
  'h=$1; c=$2; l=$3; shift 3
   /usr/bin/python3 "$h/build_language.py" "$c" "$@" > "$l/$c.log" 2>&1 || echo failed > "$l/$c.failed"' \
  _ "$here" {} "$logs" ${check[@]+"${check[@]}"}
for code in "${todo[@]}"; do
  grep -h "distinct lines\|extra words" "$logs/$code.log" 2>/dev/null || true
  if [ -e "$logs/$code.failed" ]; then
    failed+=("$code")
    echo "content: $code FAILED:" >&2
    tail -20 "$logs/$code.log" >&2
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "content: failed: ${failed[*]}" >&2; exit 1; }

if [ "$update" -eq 1 ]; then
  tmp="$(mktemp)"
  { [ -f "$digests" ] && cat "$digests" || true; } > "$tmp.old"
  for code in "${todo[@]}"; do
    for f in $(files_of "$code"); do grep -vE "  $f\$" "$tmp.old" > "$tmp" || true; mv "$tmp" "$tmp.old"; done
  done
  for code in "${todo[@]}"; do (cd "$root" && sha256sum $(files_of "$code")); done >> "$tmp.old"
  grep -v '^#' "$tmp.old" | LC_ALL=C sort -k2 > "$tmp" || true
  { echo "# sha256 of every generated word list (scripts/content/build_languages.sh --update-digests)"; cat "$tmp"; } > "$digests"
  rm -f "$tmp" "$tmp.old"
  echo "content: digests of ${todo[*]} written to scripts/content/digests.txt"
  exit 0
fi

bad=()
for code in "${todo[@]}"; do
  matches "$code" || bad+=("$code")
done
if [ ${#bad[@]} -gt 0 ]; then
  for code in "${bad[@]}"; do
    if [ "$(committed "$code" | grep -c .)" -ne 3 ]; then
      echo "content: $code has no committed digests in scripts/content/digests.txt" >&2
    else
      echo "content: $code was not reproduced byte for byte:" >&2
      (cd "$root" && committed "$code" | sha256sum --check 2>&1 | grep -v ': OK$' >&2) || true
    fi
  done
  echo "content: the generated files differ from the committed digests (${bad[*]}); a deliberate change" \
       "needs scripts/content/build_languages.sh --update-digests" >&2
  exit 1
fi
echo "content: built ${todo[*]}; all match the committed digests"
