#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Safe to run repeatedly: it only calls apt-get when something is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
  libcli11-dev nlohmann-json3-dev
  libjpeg-dev libgif-dev
  fonts-liberation2 fonts-urw-base35 imagemagick libmagickcore-6.q16-6-extra libwmf-bin
  xvfb xauth openbox xdotool wmctrl x11-utils hyperfine
  gsfonts libreoffice-writer-nogui poppler-utils chromium
  mythes-hu wordnet-base python3 wamerican wamerican-huge
  nodejs
)
# npm comes with some builds of nodejs; Debian's own nodejs needs the npm package.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
