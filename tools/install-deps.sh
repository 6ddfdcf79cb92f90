#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Safe to run repeatedly: it only calls apt-get when something is missing.
#
# The table below names every package, each with the commands of it that our
# scripts and tests start; tools/check-commands.py reads it and refuses a
# script under tools/, .ci/, bench/ or tests/ that starts a command listed
# nowhere here. "?": installed only when its command is missing.
set -euo pipefail

packages=$(cat <<'TABLE'
# package                   commands
g++                         g++
cmake                       cmake ctest cpack
ninja-build                 ninja
pkg-config
ccache                      ccache
clang                       clang++
libclang-rt-14-dev
libgtest-dev
libgmock-dev
libbenchmark-dev
qt6-base-dev
qt6-base-dev-tools
qt6-svg-dev
libgl-dev
qt6-tools-dev
qt6-l10n-tools
qt6-tools-dev-tools
qt6-translations-l10n
libcli11-dev
nlohmann-json3-dev
libjpeg-dev
libgif-dev
fonts-liberation2
fonts-urw-base35
gsfonts
imagemagick                 convert identify
libmagickcore-6.q16-6-extra
libwmf-bin
xvfb                        Xvfb xvfb-run
xauth                       xauth
openbox                     openbox
xdotool                     xdotool
wmctrl                      wmctrl
x11-utils                   xwininfo xprop
hyperfine                   hyperfine
libreoffice-writer-nogui    soffice libreoffice
poppler-utils               pdftotext pdfinfo pdftoppm
chromium                    chromium
mythes-hu
wordnet-base
python3                     python3
dpkg-dev                    dpkg-shlibdeps
lintian                     lintian
desktop-file-utils          desktop-file-validate update-desktop-database
appstream                   appstreamcli
xdg-utils                   xdg-mime
libfile-mimeinfo-perl       mimetype
shared-mime-info            update-mime-database
help2man                    help2man
librsvg2-bin                rsvg-convert
wamerican
wamerican-huge
nodejs                      node
npm?                        npm
mawk                        awk

@base                       bash sh cat cut date dirname basename env head tail tr sort uniq wc seq sleep mktemp rm mkdir cp mv ln ls id nproc tee touch grep sed find xargs dpkg-query apt-get sudo true false printf echo
TABLE
)

missing=()
while read -r package command _; do
  case $package in
    "" | \#* | @*) continue ;;
    *\?) command -v "$command" >/dev/null 2>&1 || missing+=("${package%\?}") ;;
    *) dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package") ;;
  esac
done <<<"$packages"

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
