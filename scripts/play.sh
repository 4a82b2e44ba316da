#!/usr/bin/env bash
# Builds Overtake in release mode and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target overtake
exec ./build/release/overtake --headless "$@"
