"""The real game on a display of 30 bits a pixel, with each renderer, shows its consent screen as it shows it on one
of 24 bits: neither black nor garbled. On one of 8 bits, where no window can show its frames, its log says so once.

Run it under an X display of 1280 x 720 and 24 bits. Argument: the program.
"""

import contextlib
import os
import subprocess
import sys
import tempfile
import time

from game import Display, Game

DEEP_DEPTH, SHALLOWEST_DEPTH = 30, 8
# A rectangle in the middle of the screen, and how far its mean colour may stray from the one at 24 bits: the
# consent screen hardly moves, but the two grabs are not taken at the same moment.
PART = (440, 260, 400, 200)
TOLERANCE = 6


def mean_colour(renderer, display_name):
    with tempfile.TemporaryDirectory() as folder, Display(display_name) as display:
        with Game(sys.argv[1], folder, ["--renderer", renderer], {"DISPLAY": display_name}) as game:
            game.until("showing Privacy")
            time.sleep(1.5)
            return display.mean_colour(*PART)


@contextlib.contextmanager
def display_of(depth):
    """The name of an X display of our own, of 1280 x 720 and `depth` bits, for as long as the `with` lasts."""
    with subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"1280x720x{depth}", "-nolisten", "tcp"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        try:
            yield ":" + server.stdout.readline().strip()
        finally:
            server.terminate()


def main():
    with display_of(DEEP_DEPTH) as deep:
        for renderer in ("software", "gl"):
            usual = mean_colour(renderer, os.environ["DISPLAY"])
            shown = mean_colour(renderer, deep)
            if max(abs(a - b) for a, b in zip(usual, shown)) > TOLERANCE:
                sys.exit(f"{renderer}: the consent screen's middle is {shown} at {DEEP_DEPTH} bits, but {usual} at 24")

    with display_of(SHALLOWEST_DEPTH) as shallowest, tempfile.TemporaryDirectory() as folder:
        with Game(sys.argv[1], folder, [], {"DISPLAY": shallowest}) as game:
            game.until("showing Privacy")
            time.sleep(1)
            errors = [line for line in game.lines() if "[error]" in line]
        if len(errors) != 1 or "cannot show the game's frames" not in errors[0]:
            sys.exit(f"at {SHALLOWEST_DEPTH} bits the log should say once that the frames cannot be shown:\n" +
                     "\n".join(game.lines()))


main()
