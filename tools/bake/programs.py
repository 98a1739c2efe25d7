"""Runs the outside programs that do the drawing and the synthesis."""

import subprocess

from .errors import BakeError


def run(command, where, stdin=b""):
    """Returns what `command` prints. Its failure is blamed on the source at `where`."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(where, f"{command[0]} is not installed") from None
    if done.returncode != 0:
        complaint = " ".join(done.stderr.decode(errors="replace").split())
        raise BakeError(where, f"{command[0]} failed: {complaint}")
    return done.stdout
