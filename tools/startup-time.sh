#!/usr/bin/env bash
# Measures the editor's start-up: RUNS times (default 15) starts the built
# editor without its splash on the Hungarian example under a virtual display
# and reads how long the process took from its start to its first painted grid
# (logged by the editor under "rindo.startup"), and the processor time it used
# until then; prints the minimum, median and maximum of both in milliseconds.
#   tools/startup-time.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${RINDO_STARTUP_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" env RINDO_STARTUP_DISPLAY=1 "$0" "$@"
fi
runs=${1:-15}
bin=build/default/bin/rindo
[ -x "$bin" ] || { echo "build the editor first: cmake --build --preset default --target rindo" >&2; exit 1; }

one_run() {
  local log
  log=$(mktemp)
  QT_LOGGING_RULES="rindo.startup=true" "$bin" --no-splash examples/hungarian.kvw >"$log" 2>&1 &
  local pid=$!
  for _ in $(seq 100); do
    grep -q "first grid painted" "$log" && break
    sleep 0.05
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sed -n 's/.*first grid painted \([0-9-]*\) ms after the start, \([0-9]*\) ms.*/\1 \2/p' "$log"
  rm -f "$log"
}

one_run >/dev/null # warm-up: file caches
results=$(for _ in $(seq "$runs"); do one_run; done)
[ -n "$results" ] || { echo "no run painted its grid" >&2; exit 1; }
summary() { # column 1 or 2 of the results
  cut -d' ' -f"$1" <<<"$results" | sort -n | awk -v what="$2" '
    { v[NR] = $1 }
    END { printf "%-15s min %4d  median %4d  max %4d ms (%d runs)\n", what, v[1], v[int((NR + 1) / 2)], v[NR], NR }'
}
summary 1 "wall clock"
summary 2 "processor time"
