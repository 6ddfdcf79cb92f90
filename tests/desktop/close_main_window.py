"""Closing the main window of the running editor on a changed puzzle asks
about saving and then ends the program with exit code 0, whichever way it is
closed: the title-bar button, Alt+F4, or closing the tool palette. A change
made in the settings dialog is such a change, and saving a printer style
does not save the puzzle.
Usage: close_main_window.py <rindo> <rindo-cli>"""
import contextlib
import json
import os
import subprocess
import sys
import tempfile

from desktop import Desktop, TITLE, PALETTE, PRINT, tick_first_puzzle_type

RINDO, CLI = sys.argv[1], sys.argv[2]


def info(path):
    return json.loads(subprocess.run([CLI, "info", path, "--json"], capture_output=True, check=True).stdout)


def first_letter(path):
    return info(path)["Cells"][0][0]["Letter"]


def active_window(desktop):
    return desktop.tool("xdotool", "getactivewindow", check=False).stdout.strip()


def close_main(desktop, main):
    desktop.tool("wmctrl", "-i", "-c", main)  # the title bar's close button


def alt_f4(desktop, main):
    desktop.activate(main)
    desktop.keys("alt+F4")


def close_palette(desktop, main):
    desktop.tool("wmctrl", "-i", "-c", desktop.window(PALETTE))


def change_first_square(desktop, main):
    """Types q on the first square (where the cursor starts) and waits for the
    title to show the change; a key typed before the window took the focus
    is lost on a busy machine, so it is typed again."""
    def changed():
        return "(*)" in desktop.tool("xdotool", "getwindowname", main).stdout
    for _ in range(3):
        desktop.activate(main)
        desktop.keys("q")
        try:
            return desktop.wait_for(changed, "the title to show the change", timeout=5.0)
        except AssertionError:
            continue
    raise AssertionError("typing never changed the puzzle")


@contextlib.contextmanager
def editor_on_new_puzzle():
    """The editor on a new 5 x 5 puzzle file, on a desktop of its own."""
    with tempfile.TemporaryDirectory() as folder, Desktop() as desktop:
        puzzle = os.path.join(folder, "puzzle.kvw")
        subprocess.run([CLI, "new", "5", "5", "-o", puzzle], check=True)
        editor = desktop.start(RINDO, "--no-splash", puzzle)
        yield folder, desktop, puzzle, editor, desktop.window(TITLE)


def save_printer_style(desktop, main, path):
    """Ctrl+P opens the print window with the focus in the object list;
    Shift+Tab goes back to its last button, the printer-style save, whose
    file dialog takes the name typed; Escape closes the print window."""
    desktop.activate(main)
    desktop.keys("ctrl+p")
    window = desktop.window(PRINT)
    desktop.activate(window)
    desktop.keys("shift+Tab", "space")
    desktop.wait_for(lambda: active_window(desktop) not in ("", window), "the file dialog")
    desktop.tool("xdotool", "type", "--delay", "30", path)
    desktop.keys("Return")
    desktop.wait_for(lambda: os.path.exists(path), "the printer style to be written")
    desktop.activate(window)
    desktop.keys("Escape")
    desktop.wait_for(lambda: not desktop.shown(PRINT), "the print window to close")


def wait_unsaved(desktop, main):
    desktop.wait_for(lambda: "(*)" in desktop.tool("xdotool", "getwindowname", main).stdout,
                     "the title to show the change")


def answer_question(desktop, answer):
    """Gives the save question its answer; a key sent before the box took the
    focus is lost on a busy machine, so it is sent again while the box stays."""
    question = desktop.window("Figyelem")
    for _ in range(3):
        desktop.activate(question)
        desktop.keys(answer)
        try:
            return desktop.wait_for(lambda: desktop.gone(question), "the question to close", timeout=5.0)
        except AssertionError:
            continue
    raise AssertionError(f"the question never took the answer {answer}")


def close_asking(desktop, editor, main, answer):
    close_main(desktop, main)
    answer_question(desktop, answer)
    output = editor.communicate(timeout=20)[0].decode(errors="replace")
    assert editor.returncode == 0, f"exit code {editor.returncode}\n{output}"


def run_settings_change():
    with editor_on_new_puzzle() as (folder, desktop, puzzle, editor, main):
        before = info(puzzle)
        tick_first_puzzle_type(desktop, main)
        wait_unsaved(desktop, main)
        close_asking(desktop, editor, main, "Return")  # Yes: saved
        after = info(puzzle)
        types = ("TypeGeneral", "TypeItalian")
        assert [after[t] for t in types] != [before[t] for t in types], f"types not saved: {after}"
        print("ok: a settings change is saved on the question")


def run_printer_style_save():
    with editor_on_new_puzzle() as (folder, desktop, puzzle, editor, main):
        change_first_square(desktop, main)
        save_printer_style(desktop, main, os.path.join(folder, "layout.kvp"))
        wait_unsaved(desktop, main)
        close_asking(desktop, editor, main, "alt+n")  # No: the change goes
        assert first_letter(puzzle) == " ", "the puzzle was saved"
        print("ok: after a printer-style save the puzzle is still unsaved")


def run(how, answers, expected_letter):
    with editor_on_new_puzzle() as (folder, desktop, puzzle, editor, main):
        change_first_square(desktop, main)
        for answer in answers:
            how(desktop, main)
            answer_question(desktop, answer)
        output = editor.communicate(timeout=20)[0].decode(errors="replace")
        assert editor.returncode == 0, f"{how.__name__}: exit code {editor.returncode}\n{output}"
        letter = first_letter(puzzle)
        assert letter == expected_letter, f"{how.__name__} {answers}: first square {letter!r}"
        print(f"ok: {how.__name__} answered {answers}")


# Return takes the default button (Yes), Escape cancels and keeps the program running.
run(close_main, ["Return"], "Q")
run(alt_f4, ["Escape", "alt+n"], " ")
run(close_palette, ["alt+n"], " ")
run_settings_change()
run_printer_style_save()
