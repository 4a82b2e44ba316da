#!/usr/bin/env bash
# Installs the Debian packages that building and testing Overtake needs. Idempotent: packages
# already installed are left alone, and apt-get runs only when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  clang libclang-rt-14-dev
  libsqlite3-dev
  libcli11-dev
  libbullet-dev
  libgtest-dev libgmock-dev
  libbenchmark-dev
  libpng-dev
  # HTTP (libcurl), JSON (nlohmann-json), and the tests' loopback HTTP server (cpp-httplib).
  libcurl4-openssl-dev nlohmann-json3-dev libcpp-httplib-dev
  locales
  # The desktop platform: window, events and controllers, OpenGL through libepoxy, text, sound.
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libopenal-dev fonts-dejavu-core
  # Mesa's software renderer: drawing tests and screenshots run without a GPU or a display.
  libgl1-mesa-dri libegl-mesa0
  # A virtual X display for trying the window by hand (xvfb-run ./scripts/play.sh).
  xvfb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
