#!/usr/bin/env bash
# Builds lexicon 0 of a data folder from a thesaurus installed on the system,
# when the data folder has no lexicon 0 yet: the Hungarian thesaurus of the
# mythes-hu package by default, or WordNet (wordnet-base) with --english.
#
# usage: tools/build-lexicon.sh [--english] RINDO-CLI DATA-FOLDER
set -euo pipefail

language=hu
if [ "${1:-}" = "--english" ]; then
  language=en
  shift
fi
if [ $# -ne 2 ]; then
  echo "usage: $0 [--english] RINDO-CLI DATA-FOLDER" >&2
  exit 2
fi
cli=$1
data=$2
tools=$(cd "$(dirname "$0")" && pwd)

if [ -e "$data/Lexikon/0.kvl" ]; then
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The import takes text files by their ".txt".
words=$work/words.txt
if [ "$language" = hu ]; then
  source=/usr/share/mythes/th_hu_HU_v2.dat
  name="Magyar szinonimák"
  python3 "$tools/thesaurus-to-import.py" "$source" "$words"
else
  source=/usr/share/wordnet
  name="English WordNet"
  python3 "$tools/wordnet-to-import.py" "$source" "$words"
fi

export RINDO_DATA=$data
number=$("$cli" lexicon create "$name")
echo "Building lexicon $number ($name) from $source ..." >&2
start=$(date +%s)
"$cli" lexicon import "$words" --into "$number"
echo "Lexicon $number built in $(( $(date +%s) - start )) s." >&2
