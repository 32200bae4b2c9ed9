#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing (and the
# X server and its test extension that the real-window test runs the game on).
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
      libsqlite3-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
      libcairo2-dev libpixman-1-dev nlohmann-json3-dev libcli11-dev fonts-dejavu-core
      fonts-quicksand xvfb libxtst-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
