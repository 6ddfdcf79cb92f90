"""Unsaved work survives a killed editor: while the puzzle has unsaved changes
the running editor keeps a recovery copy (which the command line does not
list while that editor runs); after SIGKILL the next start offers it, and
accepting the offer brings back every change (a square, a clue text, a
setting, the page layout) as an unsaved puzzle under its file name. A crash
in the middle of writing a copy leaves the copy before it.
Usage: recovery_after_crash.py <rindo> <rindo-cli>"""
import glob
import json
import os
import signal
import subprocess
import sys
import tempfile

from desktop import Desktop, TITLE, PRINT, tick_first_puzzle_type

RINDO, CLI = sys.argv[1], sys.argv[2]
CLUE_EDITOR = "Meghatározó négyzet"
OFFER = "Mentetlen munka"
CLUE_KIND = 2


def info(desktop, path):
    run = desktop.tool(CLI, "info", path, "--json", check=False)
    return json.loads(run.stdout) if run.returncode == 0 else None


def recovery_list(desktop):
    return desktop.tool(CLI, "recover", "--list").stdout.splitlines()


def running_copy(desktop):
    """The puzzle file of the running editor's copy, once there is one."""
    found = glob.glob(os.path.join(desktop.data, "recovery", "*.kvw"))
    return found[0] if len(found) == 1 else None


def changes(before, after):
    """What of the four changes after shows against before, by name."""
    first, second = after["Cells"][0][0], after["Cells"][0][1]
    placed = [i for i, (a, b) in enumerate(zip(before["PageItems"], after["PageItems"]))
              if a["Page"] == 0 and b["Page"] != 0]
    return {
        "square": first.get("Letter") == "Q",
        "clue text": second["Kind"] == CLUE_KIND and "rejtveny" in second.get("Text", "").lower(),
        "setting": (after["TypeGeneral"], after["TypeItalian"]) != (before["TypeGeneral"], before["TypeItalian"]),
        "page layout": len(placed) == 1,
    }


def all_changes(before, after):
    return after is not None and all(changes(before, after).values())


def make_changes(desktop, main):
    """Q on the first square; the next one made a clue square (/) whose text
    is typed in the clue editor (F8, Escape keeps it); the first puzzle type
    ticked in the settings (F9, Tab, Space, Escape); the print window's first
    object, chosen in its list (Ctrl+P, Down), placed on the page by a click on
    the page preview (Escape closes the window)."""
    desktop.activate(main)
    desktop.keys("q", "slash", "F8")
    editor = desktop.window(CLUE_EDITOR)
    desktop.activate(editor)
    desktop.tool("xdotool", "type", "--delay", "40", "rejtveny")
    desktop.keys("Escape")
    desktop.wait_for(lambda: not desktop.shown(CLUE_EDITOR), "the clue editor to close")
    tick_first_puzzle_type(desktop, main)
    desktop.activate(main)
    desktop.keys("ctrl+p")
    window = desktop.window(PRINT)
    desktop.activate(window)
    desktop.keys("Down")
    desktop.tool("xdotool", "mousemove", "--window", window, "600", "400", "click", "1")
    desktop.activate(window)
    desktop.keys("Escape")
    desktop.wait_for(lambda: not desktop.shown(PRINT), "the print window to close")


def accept_offer(desktop):
    offer = desktop.window(OFFER)
    for _ in range(3):
        desktop.activate(offer)
        desktop.keys("Return")
        try:
            return desktop.wait_for(lambda: desktop.gone(offer) or not desktop.shown(OFFER), "the offer to close",
                                    timeout=5.0)
        except AssertionError:
            continue
    raise AssertionError("the offer never took Return")


def reopen_and_save(desktop, puzzle):
    """Starts the editor again, accepts the offer, checks the puzzle came back
    unsaved under its name, saves it with Ctrl+S and closes the editor; the
    copy goes with the clean exit."""
    editor = desktop.start(RINDO, "--no-splash")
    accept_offer(desktop)
    main = desktop.window(TITLE)
    desktop.wait_for(lambda: "(*)" in desktop.tool("xdotool", "getwindowname", main).stdout
                     and os.path.basename(puzzle) in desktop.tool("xdotool", "getwindowname", main).stdout,
                     "the recovered puzzle, unsaved, under its name")
    before = os.path.getmtime(puzzle)
    desktop.activate(main)
    desktop.keys("ctrl+s")
    desktop.wait_for(lambda: os.path.getmtime(puzzle) != before, "the save")
    desktop.tool("wmctrl", "-i", "-c", main)
    output = editor.communicate(timeout=30)[0].decode(errors="replace")
    assert editor.returncode == 0, f"exit code {editor.returncode}\n{output}"
    assert recovery_list(desktop) == [], "the copy outlived the clean exit"
    assert not glob.glob(os.path.join(desktop.data, "recovery", "*.txt")), "a record outlived the clean exit"


def run_killed():
    with tempfile.TemporaryDirectory() as folder, Desktop() as desktop:
        puzzle = os.path.join(folder, "puzzle.kvw")
        desktop.tool(CLI, "new", "6", "5", "-o", puzzle)
        original = info(desktop, puzzle)
        editor = desktop.start(RINDO, "--no-splash", puzzle)
        make_changes(desktop, desktop.window(TITLE))
        desktop.wait_for(lambda: running_copy(desktop) and all_changes(original, info(desktop, running_copy(desktop))),
                         "a copy with every change")
        assert recovery_list(desktop) == [], "the copy of a running editor is listed"

        editor.send_signal(signal.SIGKILL)
        editor.wait(timeout=30)
        listed = recovery_list(desktop)
        assert len(listed) == 1 and listed[0].split("\t")[2] == puzzle, f"listed: {listed}"
        assert info(desktop, puzzle) == original, "the puzzle file changed without a save"

        reopen_and_save(desktop, puzzle)
        found = changes(original, info(desktop, puzzle))
        assert all(found.values()), f"changes lost: {found}"
        print("ok: every change came back after SIGKILL")


def run_crash_while_writing():
    """The second copy's write ends the process half way (a test hook of the
    writer); the first copy, with the first square only, is what comes back."""
    with tempfile.TemporaryDirectory() as folder, Desktop() as desktop:
        puzzle = os.path.join(folder, "puzzle.kvw")
        desktop.tool(CLI, "new", "6", "5", "-o", puzzle)
        original = info(desktop, puzzle)
        desktop.env["RINDO_TEST_CRASH_IN_RECOVERY_WRITE"] = "2"
        editor = desktop.start(RINDO, "--no-splash", puzzle)
        del desktop.env["RINDO_TEST_CRASH_IN_RECOVERY_WRITE"]
        main = desktop.window(TITLE)
        desktop.activate(main)
        desktop.keys("q")
        desktop.wait_for(lambda: running_copy(desktop) and changes(original, info(desktop, running_copy(desktop)))["square"],
                         "the first copy")
        desktop.activate(main)
        desktop.keys("w")
        editor.wait(timeout=60)
        assert editor.returncode == -signal.SIGKILL, f"exit code {editor.returncode}"
        assert glob.glob(os.path.join(desktop.data, "recovery", "*.kvw.*")), "no half-written temporary file: the crash came elsewhere"

        reopen_and_save(desktop, puzzle)
        back = info(desktop, puzzle)
        assert back["Cells"][0][0]["Letter"] == "Q", "the first copy was lost"
        assert back["Cells"][0][1]["Letter"] == " ", "a change of the unfinished copy came back"
        print("ok: a crash while writing a copy leaves the copy before it")


run_killed()
run_crash_while_writing()
