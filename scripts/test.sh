#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests: scripts/test.sh [release|dev|sanitize] [ctest options]
source "$(dirname "$0")/common.sh"

preset=${1:-release}
install_dependencies
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
