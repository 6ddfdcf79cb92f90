"""Window positions kept between runs of the editor under a real window
manager: a window comes back where it was left, run after run, whether the
user moved it or not; it lies whole on the screen, frame included; a window
that shows its changes on the grid (here the lexicon dialog) opens beside the
main window the first time; and a saved position that would put a window (or
its title bar) off the screen is pulled back so that the whole window is
reachable.
Usage: window_positions.py <rindo>"""
import os
import sys

from desktop import Desktop, TITLE, PALETTE

RINDO = sys.argv[1]
WORD_SEARCH = "Szókereső"
LEXICONS = "Lexikonok"
SCREEN = (1600, 1000)


def session(desktop, act=None, lexicons=False):
    """One run of the editor: the frames of the main window, the palette and
    the word search window as shown, after act (if any) has moved them, and
    with lexicons that of the lexicon dialog opened with F7 from the palette;
    then a clean close."""
    editor = desktop.start(RINDO, "--no-splash")
    main, palette = desktop.window(TITLE), desktop.window(PALETTE)
    if act:
        act(desktop, main, palette)
    shown = {"main": desktop.settled_frame(main), "palette": desktop.settled_frame(palette),
             "word search": desktop.settled_frame(desktop.window(WORD_SEARCH))}
    if lexicons:
        desktop.activate(palette)
        desktop.keys("F7")
        dialog = desktop.window(LEXICONS)
        shown["lexicons"] = desktop.settled_frame(dialog)
        desktop.tool("wmctrl", "-i", "-c", dialog)
        desktop.wait_for(lambda: desktop.gone(dialog) or not desktop.tool(
            "xdotool", "search", "--onlyvisible", "--name", LEXICONS, check=False).stdout.split(), "the dialog to close")
    desktop.tool("wmctrl", "-i", "-c", main)
    editor.communicate(timeout=20)
    assert editor.returncode == 0, f"exit code {editor.returncode}"
    return shown


def drag(desktop, x, y, dx, dy):
    """Presses on (x, y), moves by (dx, dy) in steps and lets go."""
    steps = []
    for i in range(1, 5):
        steps += ["mousemove", str(x + dx * i // 4), str(y + dy * i // 4), "sleep", "0.15"]
    desktop.tool("xdotool", "mousemove", str(x), str(y), "sleep", "0.2", "mousedown", "1", "sleep", "0.2",
                 *steps, "mouseup", "1")


def move_both(desktop, main, palette):
    """Drags both windows by their title bars, as the user does. On a busy
    machine the window manager may miss a drag; it is tried again then."""
    for window, dx, dy in ((palette, -150, 150), (main, 90, 70)):
        before = desktop.settled_frame(window)
        left, top, width, _ = before
        for _ in range(3):
            drag(desktop, left + width // 2, top + 8, dx, dy)
            try:
                desktop.wait_for(lambda: desktop.frame(window) != before, "the drag to move the window", timeout=5.0)
                break
            except AssertionError:
                continue
        else:
            raise AssertionError(f"three drags did not move window {window}")


def settings_file(desktop):
    return os.path.join(desktop.home.name, ".config", "Pelko", "Pelko's Rindo.conf")


def whole_on_screen(shown):
    for name, (left, top, width, height) in shown.items():
        assert 0 <= left and left + width <= SCREEN[0], f"{name} at x {left}, {width} wide"
        assert 0 <= top and top + height <= SCREEN[1], f"{name} at y {top}, {height} high"


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def positions_survive_runs():
    with Desktop() as desktop:
        first = session(desktop, lexicons=True)
        whole_on_screen(first)
        assert not overlap(first["lexicons"], first["main"]), f"the lexicon dialog covers the grid: {first}"
        for run in range(4):
            again = session(desktop, lexicons=True)
            assert again == first, f"start {run + 2} without a move: {again} instead of {first}"
        moved = session(desktop, move_both)
        assert all(moved[w][:2] != first[w][:2] for w in ("main", "palette")), f"the windows did not move: {first} {moved}"
        for run in range(3):
            again = session(desktop)
            assert again == moved, f"run {run + 2} after the move: {again} instead of {moved}"
        print(f"ok: positions kept over runs: {first}, then {moved}")


def off_screen_positions_are_pulled_back():
    with Desktop() as desktop:
        os.makedirs(os.path.dirname(settings_file(desktop)))
        with open(settings_file(desktop), "w") as f:
            f.write("[Settings]\nFToolLeft=1550\nFToolTop=-300\nFFormLeft=-400\nFFormTop=980\n")
        shown = session(desktop)
        whole_on_screen(shown)
        print(f"ok: off-screen positions pulled back: {shown}")


positions_survive_runs()
off_screen_positions_are_pulled_back()
