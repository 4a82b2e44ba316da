#!/usr/bin/env bash
# Builds Overtake in release mode and starts it: in a window when there is a display, headless
# (no video, no sound, a summary printed) when there is none. Extra arguments go to the game;
# with none, it rides the career's next level (there is no menu to start from yet).
set -euo pipefail
if [ "$#" -eq 0 ]; then
  set -- --ride
fi
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target overtake
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/overtake "$@"
fi
exec ./build/release/overtake --headless "$@"
