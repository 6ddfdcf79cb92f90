#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz") and runs each for SECONDS (default 60),
# starting from its seed corpus in tests/fuzz/corpus/<name>/, as many at a time
# as there are cores. Inputs found on the way collect in
# build/fuzz/corpus/<name>/, never in the repository. A fault (crash, sanitizer
# report, a hang of more than 5 s or more than 1 GB of memory) is reported with
# the path of the input that causes it, and the script then fails.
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

# One target's run; its lines are printed together when it ends.
fuzz_one() {
  local name=$1 work=build/fuzz/corpus/$1 faults=build/fuzz/faults/$1 log=build/fuzz/logs/$1.log
  mkdir -p "$work" "$faults" "$(dirname "$log")"
  if ! build/fuzz/bin/fuzz_"$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 \
       -print_final_stats=1 -artifact_prefix="$faults/" "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
    local reproducer
    reproducer=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
    {
      grep -E "ERROR|runtime error|Test unit written to" "$log" | head -5
      echo "FAULT in $name: reproduce with build/fuzz/bin/fuzz_$name ${reproducer:-(see $log)}"
      echo "log: $log"
    } >&2
    return 1
  fi
  echo "== $name, ${seconds} s: $(grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$log" | tr '\n' ' ')"
}

failed=0
running=0
for name in "${names[@]}"; do
  fuzz_one "$name" &
  running=$((running + 1))
  if ((running >= $(nproc))); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
