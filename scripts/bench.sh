#!/usr/bin/env bash
# Prints the figures of docs/performance.md: scripts/bench.sh [pattern]
source "$(dirname "$0")/common.sh"

install_dependencies
build release velliora-bench >&2

# Each in a process of its own, so that memory is counted from nothing and no cache is warm.
for name in $(build/release/velliora-bench --benchmark_list_tests --benchmark_filter="${1:-.}"); do
    build/release/velliora-bench --benchmark_filter="^$name\$" 2>/dev/null | tail -n 1 |
        sed -E 's|/iterations:1 +[0-9.]+ s +[0-9.]+ s +1||'
done
