#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test the game.
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config clang
          libsdl2-dev libsdl2-mixer-dev libepoxy-dev libegl-dev libgles-dev libopengl-dev libgl-dev
          libegl-mesa0 libgl1-mesa-dri libglm-dev libstb-dev fonts-dejavu-core libcli11-dev
          libenet-dev libcpp-httplib-dev libcurl4-openssl-dev libssl-dev openssl nlohmann-json3-dev
          libsqlite3-dev googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
