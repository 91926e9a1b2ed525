#!/bin/sh
# Lists the mutable static storage of game/ and kits/: symbols in the writable data sections (.data,
# .bss; not .data.rel.ro) of their libraries, without compiler and sanitiser bookkeeping. Read-only
# tables that need a relocation show up too. Usage: scripts/count-statics.sh [build dir] | wc -l
build=${1:-build/dev}
nm -C --format=sysv "$build/game/libglyphor_game.a" "$build/kits/libglyphor_kits.a" 2>/dev/null |
    awk -F'|' '$7 ~ /^ *\.(bss|data)/ && $7 !~ /\.data\.rel\.ro/ && $7 !~ /asan|sancov|ubsan/ {gsub(/^ +| +$/, "", $1); print $1}' |
    grep -vE '^(guard variable|__asan|__odr_asan|\.L|__sancov|__ubsan|DW\.ref|vtable|typeinfo)' | sort -u
