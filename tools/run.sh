#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor on the Hungarian
# example puzzle, on the user's display.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake --preset app
# Only what runs here: the editor, the command-line tool and the data folder.
cmake --build --preset app -j "$(nproc)" --target rindo rindo-cli rindo_language_files rindo_translations rindo_arrow_styles rindo_weight_presets
bin=build/app/bin
./tools/build-lexicon.sh "$bin/rindo-cli" "${RINDO_DATA:-$bin/data}"
exec "$bin/rindo" examples/hungarian.kvw
