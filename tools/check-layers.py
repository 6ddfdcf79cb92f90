#!/usr/bin/env python3
"""Checks every #include under src/ against the layer and room tables of docs/architecture.md.

A file in src/<folder>/ may include headers of its own folder and of the
folders its layer row allows; a layer marked "no" in the Qt column may not
include Qt. Inside the editor, a file in src/editor/<room>/ (or, for the
room whose folder is src/editor/ itself, directly in it) may include of the
editor only its own room and the rooms its room row allows; "every room"
allows them all. Prints each violation and exits 1 when there is one.

  check-layers.py ROOT              check the tree at ROOT
  check-layers.py --self-test ROOT  show that a planted upward include, a
                                    planted Qt include and a planted include
                                    from one window's room into another's
                                    are refused
"""
import pathlib
import re
import shutil
import sys
import tempfile

ROW = re.compile(r"^\|\s*(\w+)\s*\|\s*`src/(\w+)/`\s*\|([^|]*)\|\s*(\w+)\s*\|")
OWN_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q[^>]*)>")
ROOM_ROW = re.compile(r"^\|\s*(\w+)\s*\|\s*`src/editor/(\w*)/?`\s*\|([^|]*)\|\s*$")
EVERY_ROOM = "every room"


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


def read_rooms(root):
    """room folder ("" for src/editor/ itself) -> allowed room folders"""
    rows = {}
    for line in (root / "docs" / "architecture.md").read_text(encoding="utf-8").splitlines():
        match = ROOM_ROW.match(line)
        if match:
            _, folder, allowed = match.groups()
            rows[folder] = allowed.strip()
    def names(allowed):
        if allowed == EVERY_ROOM:
            return set(rows)
        return {name.strip(" `") for name in allowed.split(",")} - {"", "—", "-"}

    return {folder: names(allowed) for folder, allowed in rows.items()}


def room_violations(root, rooms):
    editor = root / "src" / "editor"
    for path in sorted(editor.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(root)
        room = "" if path.parent == editor else path.relative_to(editor).parts[0]
        if room not in rooms:
            yield f"{relative}: folder src/editor/{room}/ has no row in the room table"
            continue
        allowed = rooms[room] | {room}
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            own = OWN_INCLUDE.match(line)
            parts = own.group(1).split("/") if own else []
            if parts[:1] != ["editor"]:
                continue
            target = parts[1] if len(parts) > 2 else ""
            if target not in allowed:
                yield f"{relative}:{number}: includes \"{own.group(1)}\"; src/editor/{room}/ may include only the rooms {sorted(allowed)}"


def violations(root):
    layers = read_layers(root)
    if not layers:
        yield "docs/architecture.md: no layer table found"
        return
    rooms = read_rooms(root)
    if not rooms:
        yield "docs/architecture.md: no room table found"
        return
    yield from room_violations(root, rooms)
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
        for folder in ("model", "base", "editor/fill", "editor/palette"):
            (tree / "src" / folder).mkdir(parents=True)
        (tree / "src" / "model" / "Clean.h").write_text('#include "base/Cp1250.h"\n#include "model/Rindo.h"\n')
        # A window sees the shared state and widgets; the palette opens windows.
        (tree / "src" / "editor" / "fill" / "Clean.h").write_text(
            '#include "editor/fill/FillDialog.h"\n#include "editor/state/EditorState.h"\n'
            '#include "editor/widgets/Dialogs.h"\n#include "fill/AutoFillThread.h"\n#include <QDialog>\n')
        (tree / "src" / "editor" / "palette" / "Opens.h").write_text('#include "editor/fill/FillDialog.h"\n')
        if check(tree) != 0:
            print("self-test: a clean tree was refused")
            return 1
        planted = {
            "Upward.h": (tree / "src" / "model", '#include "editor/grid/MainWindow.h"\n'),
            "WithQt.h": (tree / "src" / "base", "#include <QString>\n"),
            "CrossWindow.h": (tree / "src" / "editor" / "fill", '#include "editor/print/PrintWindow.h"\n'),
        }
        for name, (folder, text) in planted.items():
            (folder / name).write_text(text)
        found = list(violations(tree))
        print("\n".join(found))
        refused = {name for name in planted if any(name in violation for violation in found)}
        if len(found) != len(planted) or refused != set(planted):
            print("self-test: the planted includes were not all refused")
            return 1
    print("self-test: planted upward, Qt and cross-window includes refused, clean tree accepted")
    return 0

if __name__ == "__main__":
    arguments = sys.argv[1:]
    if arguments[:1] == ["--self-test"]:
        sys.exit(self_test(pathlib.Path(arguments[1])))
    sys.exit(check(pathlib.Path(arguments[0] if arguments else ".")))
