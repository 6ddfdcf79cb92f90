#!/usr/bin/env bash
# Builds lexicon 0 of a data folder from a plain word list such as Debian's
# wamerican (/usr/share/dict/american-english), when the data folder has no
# lexicon 0 yet: words of the letters a-z only, lower-cased, each once, one
# headword per entry without a definition.
#
# usage: tools/build-wordlist-lexicon.sh RINDO-CLI WORD-LIST DATA-FOLDER
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 RINDO-CLI WORD-LIST DATA-FOLDER" >&2
  exit 2
fi
cli=$1
list=$2
data=$3

if [ -e "$data/Lexikon/0.kvl" ]; then
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The import takes text files by their ".txt".
words=$work/words.txt
LC_ALL=C grep -E '^[A-Za-z]+$' "$list" | LC_ALL=C tr 'A-Z' 'a-z' | LC_ALL=C sort -u >"$words"

export RINDO_DATA=$data
number=$("$cli" lexicon create "$(basename "$list")")
echo "Building lexicon $number from $list ..." >&2
"$cli" lexicon import "$words" --into "$number" >/dev/null
