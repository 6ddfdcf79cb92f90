#!/usr/bin/env python3
"""Checks that every command our scripts start comes from a package that
tools/install-deps.sh installs (the table in that script).

Reads the shell scripts under tools/, .ci/, bench/ and tests/ and the Python
scripts under tools/ and tests/, finds the commands they start, and prints one
line for each command the table does not list. Exits 1 when there is one.

  check-commands.py ROOT              check the tree at ROOT
  check-commands.py --self-test ROOT  show that the reading finds the commands
                                      of a small planted script, and that an
                                      unlisted one is refused
"""
import pathlib
import re
import sys

SHELL_WORDS = {
    # keywords and builtins: never a package's command
    "if", "then", "else", "elif", "fi", "do", "done", "while", "until", "in",
    "case", "esac", "function", "{", "}", "!", "[", "[[", "]]", "test", "echo",
    "printf", "export", "local", "read", "set", "shift", "cd", "exit", "return",
    "trap", "wait", "kill", "true", "false", "source", ".", "command", "type",
    "declare", "readonly", "unset", "eval", "let", "break", "continue", "pwd",
    ":",
}
PREFIX_WORDS = {"exec", "time", "then", "do", "else", "if", "while", "until", "!", "sudo", "env"}
LOOP_HEADS = {"for", "select", "case"}
SUBSTITUTION = re.compile(r"\$\(\s*(?:[A-Za-z_]\w*=\S*\s+)*([A-Za-z][\w.+-]*)")
QUOTED = re.compile(r"'[^']*'|\"(?:\\.|[^\"\\])*\"")
REDIRECTION = re.compile(r"\d*(?:>>|>|<)&?-?\d*")
SEPARATORS = re.compile(r"&&|\|\||[;|&(){}]")
# An arithmetic expression, ((...)) or $((...)), names variables, not commands.
ARITHMETIC = re.compile(r"\(\((?:[^()]|\([^()]*\))*\)\)")
ASSIGNMENT = re.compile(r"^[A-Za-z_]\w*(\[[^\]]*\])?=")
FUNCTION = re.compile(r"^\s*(?:function\s+)?([A-Za-z_][\w-]*)\s*\(\)")
PYTHON_CALLS = [
    re.compile(r"subprocess\.\w+\(\s*\[\s*\"([^\"]+)\""),
    re.compile(r"\.tool\(\s*\"([^\"]+)\""),
]


def read_table(path):
    """command -> package ("@base" for the commands every system has), from
    the table between the TABLE markers of tools/install-deps.sh"""
    text = path.read_text(encoding="utf-8")
    commands = {}
    for line in text.split("<<'TABLE'\n", 1)[1].split("\nTABLE\n", 1)[0].splitlines():
        words = line.split("#", 1)[0].split()
        for command in words[1:]:
            commands[command] = words[0].rstrip("?")
    return commands


def without_comments_and_heredocs(text):
    kept, heredoc = [], None
    for line in text.splitlines():
        if heredoc:
            heredoc = None if line.strip() == heredoc else heredoc
            continue
        line = re.sub(r"(^|\s)#.*$", "", line)
        marker = re.search(r"<<-?\s*'?\"?(\w+)", line)
        heredoc = marker.group(1) if marker else None
        kept.append(line)
    return "\n".join(kept)


def shell_lines(text):
    """Logical lines of the text with quoted strings emptied (they may span lines)."""
    return QUOTED.sub('""', text).replace("\\\n", " ").splitlines()


def first_command(segment):
    words = segment.split()
    while words:
        if words[0] in PREFIX_WORDS or ASSIGNMENT.match(words[0]):
            words = words[1:]
        elif words[0] == "nice":  # nice [-n N] command
            words = words[3:] if len(words) > 2 and words[1] == "-n" else words[1:]
        else:
            break
    if not words or words[0] in LOOP_HEADS:
        return None
    word = words[0]
    if word in SHELL_WORDS or not re.match(r"^[A-Za-z][\w.+-]*$", word) or word.endswith(")"):
        return None
    return word


def shell_commands(text):
    functions = {m.group(1) for m in map(FUNCTION.match, text.splitlines()) if m}
    text = without_comments_and_heredocs(text)
    found = set(SUBSTITUTION.findall(text))
    for line in shell_lines(text):
        for segment in SEPARATORS.split(REDIRECTION.sub(" ", ARITHMETIC.sub(" ", line))):
            command = first_command(segment)
            if command:
                found.add(command)
    return found - functions - SHELL_WORDS - LOOP_HEADS


def python_commands(text):
    return {name for pattern in PYTHON_CALLS for name in pattern.findall(text)}


def scripts(root):
    for folder in ("tools", ".ci", "bench", "tests"):
        for path in sorted((root / folder).rglob("*")):
            if not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            if path.suffix == ".py":
                yield path, python_commands(text)
            elif path.suffix == ".sh" or text.startswith("#!/usr/bin/env bash") or text.startswith("#!/bin/sh"):
                yield path, shell_commands(text)


def unlisted(root, table):
    problems = []
    for path, commands in scripts(root):
        for command in sorted(commands - set(table)):
            problems.append(f"{path.relative_to(root)} starts {command}, which no package in "
                            f"tools/install-deps.sh provides: add its package to its table")
    return problems


PLANTED = """#!/usr/bin/env bash
set -euo pipefail
jobs=$(nproc)
cd "$(dirname "$0")/.."
build() { cmake --build "$1"; }
LC_ALL=C grep -E 'x;y|z' list | sort -u >"$out" 2>&1
exec xvfb-run -a -s "-screen 0 10x10x24" env A=1 "$0"
for _ in $(seq 3); do sleep 1; done
count=$((count + 1)); while ((count > $(nproc))); do count=$((count - 1)); done
nice -n 19 ctest -j "$jobs" && frobnicate --fast
echo "not a command; neither is this | one"
awk '{ v[NR] = $1 }
     END { print v[1] }' file
cat <<EOF
heredoc-words are not commands
EOF
build here
"""
PLANTED_COMMANDS = {"nproc", "dirname", "cmake", "grep", "sort", "xvfb-run", "seq", "sleep", "ctest",
                    "frobnicate", "cat", "awk"}


def self_test(root):
    table = read_table(root / "tools" / "install-deps.sh")
    found = shell_commands(PLANTED)
    if found != PLANTED_COMMANDS:
        print(f"self-test: the planted script starts {sorted(PLANTED_COMMANDS)}, read {sorted(found)}")
        return 1
    if set(found) - set(table) != {"frobnicate"}:
        print(f"self-test: expected only frobnicate refused, got {sorted(set(found) - set(table))}")
        return 1
    print("self-test: the planted script's commands are read and the unlisted one is refused")
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--self-test":
        return self_test(pathlib.Path(argv[2]))
    if len(argv) != 2:
        print(__doc__)
        return 2
    root = pathlib.Path(argv[1])
    problems = unlisted(root, read_table(root / "tools" / "install-deps.sh"))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
