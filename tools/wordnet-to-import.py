#!/usr/bin/env python3
"""Turns the WordNet database (data.noun, data.verb, data.adj, data.adv) into a
lexicon import file: one line per lemma, "lemma TAB definition TAB" in code page
1250, where the definition holds the glosses of the lemma's first senses,
separated by "|" (examples left out).

Lemmas that do not fit the English alphabet (letters other than A-Z, digits,
symbols) are skipped.

usage: wordnet-to-import.py WORDNET_DIR OUT.txt [SENSES]
"""
import os
import re
import sys

LEMMA = re.compile(r"^[A-Za-z][A-Za-z .'-]*$")
SYNTACTIC_MARKER = re.compile(r"\((a|p|ip)\)$")
FILES = ["data.noun", "data.verb", "data.adj", "data.adv"]


def clean_gloss(gloss):
    """The definition part of a gloss, without the quoted examples, free of the
    characters that lexicon entries reserve."""
    definition = gloss.split('; "')[0].strip().rstrip(";").strip()
    definition = definition.replace("[", "(").replace("]", ")").replace("{", "(").replace("}", ")")
    definition = definition.replace("|", "/")
    return definition.encode("cp1250", errors="replace").decode("cp1250")


def synsets(path):
    """Yields (lemmas, gloss) for every synset of one data file."""
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue  # the licence at the top
            head, _, gloss = line.partition(" | ")
            fields = head.split()
            count = int(fields[3], 16)
            words = fields[4:4 + 2 * count:2]
            lemmas = [SYNTACTIC_MARKER.sub("", w).replace("_", " ") for w in words]
            yield lemmas, clean_gloss(gloss)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    senses_kept = int(sys.argv[3]) if len(sys.argv) == 4 else 3
    glosses = {}  # lemma -> glosses, in file order
    for name in FILES:
        for lemmas, gloss in synsets(os.path.join(sys.argv[1], name)):
            for lemma in lemmas:
                if not LEMMA.match(lemma) or not gloss:
                    continue
                kept = glosses.setdefault(lemma, [])
                if len(kept) < senses_kept and gloss not in kept:
                    kept.append(gloss)
    with open(sys.argv[2], "w", encoding="cp1250", newline="\n") as out:
        for lemma, kept in glosses.items():
            out.write("%s\t%s\t\n" % (lemma, "|".join(kept)))
    print("%d lemmas written" % len(glosses), file=sys.stderr)


if __name__ == "__main__":
    main()
