#!/usr/bin/env bash
# Checks the layer and room rules of the source, builds everything and runs
# the whole test suite, builds the editor the way tools/run.sh does, then
# everything but the editor again under AddressSanitizer with
# UndefinedBehaviorSanitizer, and under ThreadSanitizer; last every fuzz target
# for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
python3 tools/check-layers.py .
jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
# What tools/run.sh builds, as the few large units it compiles them in.
cmake --preset app
cmake --build --preset app -j "$jobs" --target rindo rindo-cli
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"
./tools/fuzz.sh 20
