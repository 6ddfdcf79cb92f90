#!/usr/bin/env python3
"""Turns a MyThes thesaurus (UTF-8 .dat file: a line "headword|count", then count
lines "(marker)|synonym|synonym|...") into a lexicon import file: one line per
headword, "headword TAB definition TAB" in code page 1250, where the definition
holds the synonyms of each sense, senses separated by "|".

Headwords that do not fit the alphabet (letters other than the Hungarian ones,
digits, symbols) are skipped, as are synonyms that cannot be written in the code
page or contain characters that lexicon entries reserve.

usage: thesaurus-to-import.py THESAURUS.dat OUT.txt
"""
import re
import sys

LETTERS = "aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz"
# Letters, and between them spaces, hyphens, apostrophes and full stops.
HEADWORD = re.compile("^[%s][%s .'-]*$" % (LETTERS, LETTERS), re.IGNORECASE)
RESERVED = set("{}[]|\t")
NAME_DAY = "(névnap)"


def encodable(text):
    try:
        text.encode("cp1250")
    except UnicodeEncodeError:
        return False
    return not (set(text) & RESERVED)


def sense_text(fields, headword):
    """The definition line of one sense, or None when nothing of it can be kept."""
    marker, words = fields[0], [w.strip() for w in fields[1:]]
    if marker == NAME_DAY:
        # Name-day lines list the date and the names of that day: keep the date.
        return "névnap: " + words[0] if words and re.fullmatch(r"\d\d-\d\d", words[0]) else None
    kept = []
    for w in words:
        if w and w != headword and encodable(w) and w not in kept:
            kept.append(w)
    return ", ".join(kept) if kept else None


def read_entries(lines):
    """Yields (headword, [sense lines]) in file order."""
    i = 1  # the first line names the encoding
    while i < len(lines):
        head = lines[i].rstrip("\n")
        i += 1
        word, sep, count = head.rpartition("|")
        if not sep or not count.isdigit():
            continue
        senses = []
        for line in lines[i:i + int(count)]:
            fields = line.rstrip("\n").split("|")
            if len(fields) > 1:
                senses.append(fields)
        i += int(count)
        yield word.strip(), senses


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
        lines = f.readlines()
    seen = set()
    written = skipped = 0
    with open(sys.argv[2], "w", encoding="cp1250", newline="\n") as out:
        for headword, senses in read_entries(lines):
            if not HEADWORD.match(headword) or not encodable(headword) or headword.lower() in seen:
                skipped += 1
                continue
            seen.add(headword.lower())
            definition = []
            for fields in senses:
                text = sense_text(fields, headword)
                if text and text not in definition:
                    definition.append(text)
            out.write("%s\t%s\t\n" % (headword, "|".join(definition)))
            written += 1
    print("%d headwords written, %d skipped" % (written, skipped), file=sys.stderr)


if __name__ == "__main__":
    main()
