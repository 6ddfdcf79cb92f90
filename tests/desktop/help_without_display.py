"""The editor's help needs no display: started without any, `--help` and `-h`
print the command line's help in the interface language (Hungarian by
default) and end the program normally.
Usage: help_without_display.py <rindo>"""
import os
import subprocess
import sys

RINDO = sys.argv[1]
NO_DISPLAY = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}

for option in ("--help", "-h"):
    run = subprocess.run([RINDO, option], env=NO_DISPLAY, capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, f"{option}: exit code {run.returncode}: {run.stderr}"
    assert "--no-splash" in run.stdout, f"{option}: no help printed: {run.stdout!r} {run.stderr!r}"
    assert "Indítás a nyitókép nélkül." in run.stdout, f"{option}: not in Hungarian: {run.stdout!r}"
print("ok: help printed without a display")
