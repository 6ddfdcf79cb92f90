#!/usr/bin/env bash
# Builds and runs the benchmark programs of bench/ (every one by default) in
# short runs, then prints one Markdown table: each figure, its target from
# bench/targets.txt and whether it meets it. Exits with 1 when a figure misses
# its target. --full runs the fill benchmarks' every case too (many minutes).
#   tools/bench.sh [--full] [PROGRAM ...]
set -euo pipefail
cd "$(dirname "$0")/.."
full=0
if [ "${1:-}" = --full ]; then
  full=1
  shift
fi
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for source in bench/*.cpp; do
    programs+=("$(basename "$source" .cpp)")
  done
fi

# A short run of the fill benchmarks takes one case each: a whole run fills
# grids for up to a minute a case.
declare -A short=(
  [fill]='--benchmark_filter=HungarianExample/1/'
  [fill_strategies]='--benchmark_filter=hungarian_example/1/|StrongStop'
)

cmake --preset default >/dev/null
cmake --build --preset default --target "${programs[@]}" >&2
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for program in "${programs[@]}"; do
  echo "running $program" >&2
  filter=()
  if [ "$full" = 0 ] && [ -n "${short[$program]:-}" ]; then
    filter=("${short[$program]}")
  fi
  "build/default/bin/$program" --benchmark_min_time=0.2 "${filter[@]}" \
    --benchmark_out="$results/$program.json" --benchmark_out_format=json >/dev/null
done

python3 - "$results" bench/targets.txt "${programs[@]}" <<'EOF'
import json, re, sys

folder, table, programs = sys.argv[1], sys.argv[2], sys.argv[3:]
targets = {}
for line in open(table, encoding="utf-8"):
    if line.strip() and not line.startswith("#"):
        name, limit = line.split()
        targets[name] = float(limit)

to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
rows, missed, seen = [], 0, set()
for program in programs:
    for run in json.load(open(f"{folder}/{program}.json"))["benchmarks"]:
        # Real or manual time where the benchmark measures it, else CPU time.
        timed = re.search(r"/(real|manual)_time$", run["name"])
        name = program + "/" + re.sub(r"/(iterations:\d+|real_time|manual_time)", "", run["name"])
        seen.add(name)
        limit = targets.get(name)
        if run.get("error_occurred"):
            rows.append((name, "skipped: " + run.get("error_message", ""), "", ""))
            continue
        figure = run["real_time" if timed else "cpu_time"] * to_ms[run["time_unit"]]
        verdict = ""
        if limit is not None:
            verdict = "yes" if figure <= limit else "**no**"
            missed += figure > limit
        rows.append((name, f"{figure:.3g} ms", f"≤ {limit:g} ms" if limit is not None else "", verdict))
for name in targets:
    if name.split("/")[0] in programs and name not in seen:
        rows.append((name, "not run", f"≤ {targets[name]:g} ms", "**no**"))
        missed += 1

print("| benchmark | figure | target | met |")
print("|---|---|---|---|")
for row in rows:
    print("| " + " | ".join(row) + " |")
sys.exit(1 if missed else 0)
EOF
