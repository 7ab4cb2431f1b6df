#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need.
# Installs nothing when all are present; goes through sudo when not root.
set -euo pipefail

# The SDL 1.2 compatibility layer and SDL_image 1.2 must come in the same
# apt-get command: asked for alone, the image package pulls in the old
# standalone SDL 1.2 instead, which conflicts with the compatibility layer.
packages=(
  g++ cmake make pkg-config
  libsdl1.2-compat-dev libsdl-image1.2-dev libx11-dev libgl-dev
  libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14
  xvfb xauth xfonts-base xdotool imagemagick x11-utils python3 python3-pil openbox
  desktop-file-utils man-db dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "setup.sh: cannot install ${missing[*]}: not root and sudo is not available." >&2
  exit 1
fi

if ! "${run[@]}" apt-get update -qq ||
   ! DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "setup.sh: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
