#!/usr/bin/env bash
# Runs clang-tidy over the named source files, or over the whole game and its tools (slow).
source "$(dirname "$0")/common.sh"

install_dependencies
install_packages clang-tidy-19
# A build folder of its own, since clang cannot read g++'s precompiled headers.
cmake --preset dev -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
(($# > 0)) || set -- 'src/*.cpp' 'tools/*.cpp'
git ls-files -z "$@" | xargs -0 -n 4 -P "${JOBS:-$(nproc)}" clang-tidy-19 -p build/tidy --quiet --extra-arg=-w
