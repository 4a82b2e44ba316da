#!/usr/bin/env bash
# Builds Overtake in release mode and starts it: in a window when there is a display, headless
# (no video, no sound, a summary printed) when there is none. Extra arguments go to the game.
# It starts a ride (the career's next level unless the arguments choose another); with --menu it
# starts at the first screen and the menu, as a player's game does.
set -euo pipefail
ride=--ride
arguments=()
for argument in "$@"; do
  case "$argument" in
    --menu) ride= ; continue ;;
    --ride | --help | -h) ride= ;;
  esac
  arguments+=("$argument")
done
set -- ${ride:+"$ride"} ${arguments[@]+"${arguments[@]}"}
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target overtake
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/overtake "$@"
fi
exec ./build/release/overtake --headless "$@"
