#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need: the
# first column of tools/packages.txt. Safe to run repeatedly: it only calls
# apt-get when something is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package command _; do
  case $package in
    "" | \#* | @*) continue ;;
    *\?) command -v "$command" >/dev/null 2>&1 || missing+=("${package%\?}") ;;
    *) dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package") ;;
  esac
done <tools/packages.txt

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
