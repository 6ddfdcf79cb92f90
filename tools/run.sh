#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its default data.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
bin=build/default/bin
exec "$bin/rindo-cli" info examples/hungarian.kvw
