"""Window positions kept between runs of the editor under a real window
manager: a window comes back where it was left, run after run, and a saved
position that would put a window (or its title bar) off the screen is pulled
back so that the whole window is reachable.
Usage: window_positions.py <rindo>"""
import os
import sys

from desktop import Desktop

RINDO = sys.argv[1]
TITLE = "Rindo - "
PALETTE = "Eszközök"
SCREEN = (1600, 1000)


def session(desktop, act=None):
    """One run of the editor: the frame positions of the main window and the
    palette as shown, after act (if any) has moved them; then a clean close."""
    editor = desktop.start(RINDO, "--no-splash")
    main, palette = desktop.window(TITLE), desktop.window(PALETTE)
    if act:
        act(desktop, main, palette)
    shown = {"main": desktop.settled_frame(main), "palette": desktop.settled_frame(palette)}
    desktop.tool("wmctrl", "-i", "-c", main)
    editor.communicate(timeout=20)
    assert editor.returncode == 0, f"exit code {editor.returncode}"
    return shown


def move_both(desktop, main, palette):
    """Drags both windows by their title bars, as the user does."""
    for window, dx, dy in ((palette, -150, 150), (main, 90, 70)):
        before = desktop.settled_frame(window)
        left, top, width, _ = before
        x, y = left + width // 2, top + 8
        desktop.tool("xdotool", "mousemove", str(x), str(y), "mousedown", "1",
                     "mousemove", str(x + dx // 2), str(y + dy // 2), "sleep", "0.2",
                     "mousemove", str(x + dx), str(y + dy), "sleep", "0.2", "mouseup", "1")
        # On a busy machine the window manager may take a while to follow.
        desktop.wait_for(lambda: desktop.frame(window) != before, "the drag to move the window")


def settings_file(desktop):
    return os.path.join(desktop.home.name, ".config", "Pelko", "Pelko's Rindo.conf")


def positions_survive_runs():
    with Desktop() as desktop:
        first = session(desktop)
        moved = session(desktop, move_both)
        assert all(moved[w][:2] != first[w][:2] for w in moved), f"the windows did not move: {first} {moved}"
        for run in range(3):
            again = session(desktop)
            assert again == moved, f"run {run + 2}: {again} instead of {moved}"
        print(f"ok: positions kept over runs: {moved}")


def off_screen_positions_are_pulled_back():
    with Desktop() as desktop:
        os.makedirs(os.path.dirname(settings_file(desktop)))
        with open(settings_file(desktop), "w") as f:
            f.write("[Settings]\nFToolLeft=1550\nFToolTop=-300\nFFormLeft=-400\nFFormTop=980\n")
        shown = session(desktop)
        for name, (left, top, width, height) in shown.items():
            assert 0 <= left and left + width <= SCREEN[0], f"{name} at x {left}, {width} wide"
            assert 0 <= top and top + height <= SCREEN[1], f"{name} at y {top}, {height} high"
        print(f"ok: off-screen positions pulled back: {shown}")


positions_survive_runs()
off_screen_positions_are_pulled_back()
