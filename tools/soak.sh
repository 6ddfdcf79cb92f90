#!/usr/bin/env bash
# The editor's soak test with a long run: ACTIONS random actions (default
# 100000) from SEED (default the test's own), checked every hundred actions.
#   tools/soak.sh [ACTIONS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target test_editor
export RINDO_SOAK_ACTIONS=${1:-100000}
[ -n "${2:-}" ] && export RINDO_SOAK_SEED=$2
QT_QPA_PLATFORM=offscreen build/default/bin/test_editor --gtest_filter='SoakTest.*'
