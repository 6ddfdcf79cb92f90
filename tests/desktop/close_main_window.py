"""Closing the main window of the running editor on a changed puzzle asks
about saving and then ends the program with exit code 0, whichever way it is
closed: the title-bar button, Alt+F4, or closing the tool palette.
Usage: close_main_window.py <rindo> <rindo-cli>"""
import json
import os
import subprocess
import sys
import tempfile

from desktop import Desktop

RINDO, CLI = sys.argv[1], sys.argv[2]
TITLE = "Rindo - "
PALETTE = "Eszközök"


def first_letter(path):
    info = json.loads(subprocess.run([CLI, "info", path, "--json"], capture_output=True, check=True).stdout)
    return info["Cells"][0][0]["Letter"]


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


def run(how, answers, expected_letter):
    with tempfile.TemporaryDirectory() as folder, Desktop() as desktop:
        puzzle = os.path.join(folder, "puzzle.kvw")
        subprocess.run([CLI, "new", "5", "5", "-o", puzzle], check=True)
        editor = desktop.start(RINDO, "--no-splash", puzzle)
        main = desktop.window(TITLE)
        change_first_square(desktop, main)
        for answer in answers:
            how(desktop, main)
            question = desktop.window("Figyelem")
            desktop.activate(question)
            desktop.keys(answer)
            desktop.wait_for(lambda: desktop.gone(question), "the question to close")
        output = editor.communicate(timeout=20)[0].decode(errors="replace")
        assert editor.returncode == 0, f"{how.__name__}: exit code {editor.returncode}\n{output}"
        letter = first_letter(puzzle)
        assert letter == expected_letter, f"{how.__name__} {answers}: first square {letter!r}"
        print(f"ok: {how.__name__} answered {answers}")


# Return takes the default button (Yes), Escape cancels and keeps the program running.
run(close_main, ["Return"], "Q")
run(alt_f4, ["Escape", "alt+n"], " ")
run(close_palette, ["alt+n"], " ")
