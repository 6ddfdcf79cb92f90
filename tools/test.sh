#!/usr/bin/env bash
# Checks that every command the scripts start comes from a package that
# tools/install-deps.sh installs, and the layer and room rules of the source;
# builds everything and runs the whole test suite, builds the editor the way
# tools/run.sh does and from that build the Debian package, which it installs,
# tries and removes again (tools/package-test.sh), then everything but the
# editor again under
# AddressSanitizer with UndefinedBehaviorSanitizer, and under ThreadSanitizer;
# last every fuzz target for 20 seconds. Ends with the time of each stage.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

timings=()
stage() { # NAME COMMAND...: runs the command and notes how long it took
  local name=$1 start=$SECONDS
  shift
  echo "=== $name"
  "$@"
  timings+=("$(printf '%-22s %4d s' "$name" $((SECONDS - start)))")
}
report() { printf '%s\n' "=== stage times" "${timings[@]}"; }
trap report EXIT

build() { # PRESET [TARGET...]
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" ${1:+--target "$@"}
}

# The command check needs python3: a machine without it gets the packages first.
command -v python3 >/dev/null 2>&1 || ./tools/install-deps.sh
stage "commands and layers" bash -c "python3 tools/check-commands.py . && python3 tools/check-layers.py ."
stage "packages" ./tools/install-deps.sh
stage "default build" build default
stage "default tests" ctest --preset default -j "$jobs"
# What tools/run.sh builds, as the few large units it compiles them in.
stage "app build" build app rindo rindo-cli
stage "package" ./tools/package-test.sh
stage "sanitize build" build sanitize
stage "sanitize tests" ctest --preset sanitize -j "$jobs"
stage "tsan build" build tsan
stage "tsan tests" ctest --preset tsan -j "$jobs"
stage "fuzz" ./tools/fuzz.sh 20
