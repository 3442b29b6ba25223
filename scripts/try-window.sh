#!/usr/bin/env bash
# Installs the release build, starts it in a real window on a virtual display, clicks in it and quits it.
source "$(dirname "$0")/common.sh"

if [[ ${1:-} != --on-display ]]; then
    install_packages xvfb xauth xdotool
    exec xvfb-run --auto-servernum --server-args='-screen 0 800x1100x24' scripts/try-window.sh --on-display
fi

data=$(mktemp -d)
cmake --install build/release --prefix "$data/installed" >/dev/null
SDL_AUDIODRIVER=dummy "$data/installed/bin/velliora" --data-dir "$data" 2>"$data/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; cat "$data/log"; rm -rf "$data"' EXIT

window=$(timeout 30 xdotool search --sync --name '^Velliora$')
for _ in {1..8}; do
    sleep 1
    xdotool mousemove --window "$window" 270 480 click 1
done
kill -TERM $game
wait $game

# The profile is saved on quitting, so the game got as far as having one. Research is in every save, even while the
# opening story holds the rest back.
grep -qa ResearchManager "$data/save.db"
if grep -E '^\S+ (error|warning) ' "$data/log"; then exit 1; fi
echo "The window opened, took clicks and quit cleanly."
