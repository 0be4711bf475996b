#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# skipping those already present. Safe to run again.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
  # formatting and naming checks
  clang-format clang-tidy git
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth python3
  # logging, configuration
  libspdlog-dev libfmt-dev libtomlplusplus-dev
  # window, input, audio, overlays, fonts
  libsdl2-dev libimgui-dev libfontconfig-dev fonts-dejavu-core
  # OpenGL (Mesa's software driver serves headless runs)
  libgl-dev libgl1-mesa-dri libegl-dev
  # shader translation for the graphics library
  glslang-dev glslang-tools spirv-cross libspirv-cross-c-shared-dev
  # the game's own libraries and the texture loaders
  zlib1g-dev libvorbis-dev libogg-dev liblua5.1-0-dev libpng-dev libjpeg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
