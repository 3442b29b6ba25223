#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
caller=$PWD
source "$(dirname "$0")/common.sh"

install_dependencies
build release velliora
game=$PWD/build/release/velliora
cd "$caller"
exec "$game" "$@"
