#!/usr/bin/env bash
# Times grep -c over the plain word list that bench/pattern_search generates, with
# the regular expressions equivalent to its searches (median of 20 runs, in ms).
set -euo pipefail
words=${TMPDIR:-/tmp}/rindo-bench/words.txt
[ -f "$words" ] || { echo "run pattern_search first to generate $words" >&2; exit 1; }
export LC_ALL=C
# Letters in code page 1250 (the word list's encoding): A with acute C1, E with acute C9, O with umlaut D6 and so on.
A=$'[A\xC1]' E=$'[E\xC9]' O=$'[O\xD3]'
declare -A patterns=(
  [FiveLettersTwoFixed]="^K.R..\$"
  [FiveLettersWithSet]="^K(${A}|${E}|${O})R..\$"
  [FiveLettersBudgetOne]="^([KLM].[RST].(${A}|${E}|${O})|..[RST].(${A}|${E}|${O})|[KLM]...(${A}|${E}|${O})|[KLM].[RST]..)\$"
  [SevenFree]="^.......\$"
)
for name in FiveLettersTwoFixed FiveLettersWithSet FiveLettersBudgetOne SevenFree; do
  times=()
  for _ in $(seq 20); do
    start=$(date +%s%N)
    count=$(grep -c -E "${patterns[$name]}" "$words" || true)
    times+=($(( ($(date +%s%N) - start) / 1000 )))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 10p)
  printf '%-22s grep -c: %6d matches, median %6.2f ms\n' "$name" "$count" "$(echo "$median / 1000" | bc -l)"
done
