"""The editor's help needs no display: started without any, `--help` and `-h`
print the command line's help in the interface language (Hungarian by
default) and end the program normally; `--version` prints the version.
Usage: help_without_display.py <rindo> <version>"""
import os
import subprocess
import sys

RINDO, VERSION = sys.argv[1], sys.argv[2]
NO_DISPLAY = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}

for option in ("--help", "-h"):
    run = subprocess.run([RINDO, option], env=NO_DISPLAY, capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, f"{option}: exit code {run.returncode}: {run.stderr}"
    assert "--no-splash" in run.stdout and "--version" in run.stdout, f"{option}: no help printed: {run.stdout!r} {run.stderr!r}"
    assert "Indítás a nyitókép nélkül." in run.stdout, f"{option}: not in Hungarian: {run.stdout!r}"
# The version: one line, "rindo" and the project's version, given as the second argument.
run = subprocess.run([RINDO, "--version"], env=NO_DISPLAY, capture_output=True, text=True, timeout=60)
assert run.returncode == 0, f"--version: exit code {run.returncode}: {run.stderr}"
assert run.stdout == f"rindo {VERSION}\n", f"--version: {run.stdout!r}"
print("ok: help and version printed without a display")
