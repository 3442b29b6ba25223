#!/usr/bin/env bash
# Formats every source file; with --check, only says which need it.
source "$(dirname "$0")/common.sh"

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)
git ls-files -z '*.h' '*.cpp' | xargs -0 -n 50 -P "$(nproc)" clang-format "${options[@]}"
