"""A real X desktop for tests of the running editor: Xvfb, optionally the
openbox window manager, a private home (so the settings start empty) and data
folder, and xdotool/wmctrl to act as the user."""
import os
import subprocess
import tempfile
import time

# Titles of the editor's windows in the Hungarian interface the tests run.
TITLE = "Rindo - "
PALETTE = "Eszközök"
SETTINGS = "Beállítások"
PRINT = "Nyomtatás"


class Desktop:
    def __init__(self, window_manager=True, size="1600x1000x24"):
        self.window_manager = window_manager
        self.size = size
        self.processes = []

    def __enter__(self):
        self.home = tempfile.TemporaryDirectory()
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", self.size, "-nolisten", "tcp"],
                                pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        self.processes.append(xvfb)
        self.env = dict(os.environ, DISPLAY=":" + display, HOME=self.home.name,
                        XDG_CONFIG_HOME=os.path.join(self.home.name, ".config"),
                        XDG_RUNTIME_DIR=self.home.name, QT_QPA_PLATFORM="xcb")
        if self.window_manager:
            self.processes.append(subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            try:
                self.wait_for(lambda: self.tool("wmctrl", "-m", check=False).returncode == 0, "window manager")
            except AssertionError:
                self.__exit__()  # a server left behind would hold the test runner's output open
                raise
        return self

    def __exit__(self, *exc):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.kill()
                p.wait()
        self.home.cleanup()

    def start(self, *command):
        self.use_own_data_folder(command[0])
        process = subprocess.Popen(list(command), env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def use_own_data_folder(self, program):
        """The data folder beside the program, seen through links from one of
        this desktop's own: what the programs write there (recovery copies)
        stays with this desktop."""
        if "RINDO_DATA" in self.env:
            return
        shipped = os.path.join(os.path.dirname(os.path.abspath(program)), "data")
        self.data = os.path.join(self.home.name, "data")
        os.makedirs(self.data)
        for name in os.listdir(shipped):
            if name != "recovery":
                os.symlink(os.path.join(shipped, name), os.path.join(self.data, name))
        self.env["RINDO_DATA"] = self.data

    def tool(self, *command, check=True):
        return subprocess.run(list(command), env=self.env, capture_output=True, text=True, check=check)

    # Only a time-out: on a machine busy with builds a start can take long.
    @staticmethod
    def wait_for(condition, what, timeout=60.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            result = condition()
            if result:
                return result
            time.sleep(0.1)
        raise AssertionError("timed out waiting for " + what)

    def shown(self, name):
        """The ids of the visible windows whose title contains name."""
        return self.tool("xdotool", "search", "--onlyvisible", "--name", name, check=False).stdout.split()

    def window(self, name):
        """The id of the first visible window whose title contains name."""
        def find():
            found = self.shown(name)
            return found[0] if found else None
        return self.wait_for(find, "window " + repr(name))

    def gone(self, window_id):
        return self.tool("xdotool", "getwindowname", window_id, check=False).returncode != 0

    def activate(self, window_id):
        self.tool("xdotool", "windowactivate", "--sync", window_id)

    def keys(self, *keys):
        self.tool("xdotool", "key", "--delay", "60", *keys)

    def settled_frame(self, window_id, pause=0.3):
        """The frame once it has stopped moving: the editor may still move a
        window when the window manager reports its frame, later on a busy machine."""
        previous = [self.frame(window_id)]

        def still():
            time.sleep(pause)
            now = self.frame(window_id)
            same = now == previous[0]
            previous[0] = now
            return now if same else None
        return self.wait_for(still, "window " + window_id + " to stop moving")

    def frame(self, window_id):
        """Left, top, width and height of the window's frame (title bar and
        borders included) on the screen."""
        info = self.tool("xwininfo", "-id", window_id).stdout
        values = {k.strip(): v.strip() for k, _, v in (line.partition(":") for line in info.splitlines())}
        left, top = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        width, height = int(values["Width"]), int(values["Height"])
        extents = self.tool("xprop", "-id", window_id, "_NET_FRAME_EXTENTS", check=False).stdout
        if "=" in extents:
            l, r, t, b = (int(v) for v in extents.split("=")[1].split(","))
            left, top, width, height = left - l, top - t, width + l + r, height + t + b
        return left, top, width, height


def tick_first_puzzle_type(desktop, main):
    """F9 opens the settings on the puzzle types with the focus on the page
    tabs; Tab goes to the first type box, Space ticks it, Escape closes the
    dialog, which stores the types."""
    desktop.activate(main)
    desktop.keys("F9")
    dialog = desktop.window(SETTINGS)
    desktop.activate(dialog)
    desktop.keys("Tab", "space", "Escape")
    desktop.wait_for(lambda: not desktop.shown(SETTINGS), "the settings to close")
