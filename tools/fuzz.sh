#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz") and runs each for SECONDS (default 60),
# starting from its seed corpus in tests/fuzz/corpus/<name>/. Inputs found on
# the way collect in build/fuzz/corpus/<name>/, never in the repository. Stops
# at the first fault (crash, sanitizer report, a hang of more than 5 s or more
# than 1 GB of memory) and prints the path of the input that causes it.
#   tools/fuzz.sh [SECONDS] [NAME...]   e.g. tools/fuzz.sh 600 puzzle_file
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

names=("$@")
if ((${#names[@]} == 0)); then
  for dir in tests/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi

for name in "${names[@]}"; do
  work=build/fuzz/corpus/$name
  faults=build/fuzz/faults/$name
  log=build/fuzz/logs/$name.log
  mkdir -p "$work" "$faults" "$(dirname "$log")"
  echo "== $name: ${seconds} s"
  if ! build/fuzz/bin/fuzz_"$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
       -print_final_stats=1 -artifact_prefix="$faults/" "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
    grep -E "ERROR|runtime error|Test unit written to" "$log" | head -5
    reproducer=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
    echo "FAULT in $name: reproduce with build/fuzz/bin/fuzz_$name ${reproducer:-(see $log)}" >&2
    echo "log: $log" >&2
    exit 1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$log" | tr '\n' ' '
  echo
done
