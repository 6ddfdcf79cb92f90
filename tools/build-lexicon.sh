#!/usr/bin/env bash
# Builds lexicon 0 of a data folder from a thesaurus installed on the system,
# when the data folder has no lexicon 0 yet: the Hungarian thesaurus of the
# mythes-hu package by default (read by rindo-cli itself), or WordNet
# (wordnet-base) with --english.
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

export RINDO_DATA=$data
start=$(date +%s)
if [ "$language" = hu ]; then
  echo "Building lexicon 0 from the Hungarian thesaurus ..." >&2
  "$cli" lexicon thesaurus >/dev/null
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The import takes text files by their ".txt".
  words=$work/words.txt
  python3 "$tools/wordnet-to-import.py" /usr/share/wordnet "$words"
  number=$("$cli" lexicon create "English WordNet")
  echo "Building lexicon $number (English WordNet) from /usr/share/wordnet ..." >&2
  "$cli" lexicon import "$words" --into "$number"
fi
echo "Lexicon 0 built in $(( $(date +%s) - start )) s." >&2
