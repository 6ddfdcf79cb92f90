#!/usr/bin/env python3
"""Checks every #include under src/ against the layer table of docs/architecture.md.

A file in src/<folder>/ may include headers of its own folder and of the
folders its layer row allows; a layer marked "no" in the Qt column may not
include Qt. Prints each violation and exits 1 when there is one.

  check-layers.py ROOT              check the tree at ROOT
  check-layers.py --self-test ROOT  show that a planted upward include and a
                                    planted Qt include are refused
"""
import pathlib
import re
import shutil
import sys
import tempfile

ROW = re.compile(r"^\|\s*(\w+)\s*\|\s*`src/(\w+)/`\s*\|([^|]*)\|\s*(\w+)\s*\|")
OWN_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q[^>]*)>")


def read_layers(root):
    """folder -> (allowed folders, Qt allowed)"""
    layers = {}
    for line in (root / "docs" / "architecture.md").read_text(encoding="utf-8").splitlines():
        match = ROW.match(line)
        if match:
            _, folder, allowed, qt = match.groups()
            names = {name.strip(" `") for name in allowed.split(",")} - {"", "—", "-"}
            layers[folder] = (names, qt.lower() != "no")
    return layers


def violations(root):
    layers = read_layers(root)
    if not layers:
        yield "docs/architecture.md: no layer table found"
        return
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(root)
        folder = relative.parts[1]
        if folder not in layers:
            yield f"{relative}: folder src/{folder}/ has no row in the layer table"
            continue
        allowed, qt_allowed = layers[folder]
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            own = OWN_INCLUDE.match(line)
            if own:
                target = own.group(1).split("/")[0] if "/" in own.group(1) else None
                if target != folder and target not in allowed:
                    yield f"{relative}:{number}: includes \"{own.group(1)}\"; src/{folder}/ may include only {sorted(allowed | {folder})}"
            elif SYSTEM_INCLUDE.match(line) and not qt_allowed:
                yield f"{relative}:{number}: includes Qt in src/{folder}/, a layer without Qt"


def check(root):
    found = list(violations(root))
    for violation in found:
        print(violation)
    return 1 if found else 0


def self_test(root):
    with tempfile.TemporaryDirectory() as scratch:
        tree = pathlib.Path(scratch)
        (tree / "docs").mkdir()
        shutil.copy(root / "docs" / "architecture.md", tree / "docs")
        (tree / "src" / "model").mkdir(parents=True)
        (tree / "src" / "base").mkdir(parents=True)
        (tree / "src" / "model" / "Clean.h").write_text('#include "base/Cp1250.h"\n#include "model/Rindo.h"\n')
        if check(tree) != 0:
            print("self-test: a clean tree was refused")
            return 1
        (tree / "src" / "model" / "Upward.h").write_text('#include "editor/MainWindow.h"\n')
        (tree / "src" / "base" / "WithQt.h").write_text("#include <QString>\n")
        found = list(violations(tree))
        print("\n".join(found))
        if len(found) != 2 or "Upward.h" not in found[0] + found[1] or "WithQt.h" not in found[0] + found[1]:
            print("self-test: the planted includes were not both refused")
            return 1
    print("self-test: planted upward and Qt includes refused, clean tree accepted")
    return 0


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if arguments[:1] == ["--self-test"]:
        sys.exit(self_test(pathlib.Path(arguments[1])))
    sys.exit(check(pathlib.Path(arguments[0] if arguments else ".")))
