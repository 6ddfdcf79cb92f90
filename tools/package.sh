#!/usr/bin/env bash
# Builds the Debian package of the program from the app preset's build (the
# programs, their data, icons and manual pages; no tests):
#   build/package/rindo_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset app >/dev/null
cmake --build --preset app -j "$(nproc)" --target rindo_installed
rm -f build/package/rindo_*.deb
cpack --config build/app/CPackConfig.cmake -B build/package
ls build/package/rindo_*.deb
