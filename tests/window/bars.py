"""The real game, in a window of another shape than its picture, with each renderer: the bars beside the centred
picture are black after every resize, and again after another window has covered them and gone.

Run it under an X display of 1280 x 720 with no window manager. Argument: the program.
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import ImageGrab

from game import Display, Game

SETTLE = 1.5  # seconds, for the game to draw after a change to its window
SHAPES = [(720, 720), (1280, 560), (1000, 700)]
PICTURE = (16, 9)


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True).stdout


def geometry(window):
    fields = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    return tuple(int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))


def viewport(width, height):
    """The centred 16:9 rectangle, as the game places it, within its window."""
    scale = min(width / PICTURE[0], height / PICTURE[1])
    inner = round(PICTURE[0] * scale), round(PICTURE[1] * scale)
    return (width - inner[0]) // 2, (height - inner[1]) // 2, *inner


def bars(window):
    """The strips of the screen beside the picture, a pixel in from its edges."""
    x, y, width, height = geometry(window)
    left, top, inner_width, inner_height = viewport(width, height)
    strips = []
    if top > 1:
        strips += [(x, y, x + width, y + top - 1), (x, y + top + inner_height + 1, x + width, y + height)]
    if left > 1:
        strips += [(x, y, x + left - 1, y + height), (x + left + inner_width + 1, y, x + width, y + height)]
    return strips


def check(window, what):
    time.sleep(SETTLE)
    screen = ImageGrab.grab()
    for strip in bars(window):
        if screen.crop(strip).getbbox():
            screen.save(Path(os.environ.get("TMPDIR", "/tmp"), "bars.png"))
            sys.exit(f"{what}: the bar at {strip} is not black; the screen is in bars.png")
    x, y, width, height = geometry(window)
    left, top, inner_width, inner_height = viewport(width, height)
    if not screen.crop((x + left, y + top, x + left + inner_width, y + top + inner_height)).getbbox():
        sys.exit(f"{what}: the picture is not shown")


def play(renderer, folder):
    with Game(sys.argv[1], folder, ["--renderer", renderer]) as game:
        game.until("showing Privacy")
        window = xdotool("search", "--onlyvisible", "--name", "^Ten Heroes$").split()[0]
        for width, height in SHAPES:
            xdotool("windowsize", window, width, height)
            check(window, f"{renderer} at {width} x {height}")

        # Over a corner of the window, a bar and a part of the picture with it, then gone.
        x, y, width, height = geometry(window)
        left, top = viewport(width, height)[:2]
        size = (left + 100, 200) if left > 1 else (300, top + 100)
        inside_bar = (x + left // 2, y + 100) if left > 1 else (x + 150, y + top // 2)
        with Display() as display:
            cover = display.cover(x, y, *size)
            time.sleep(SETTLE)
            if ImageGrab.grab().getpixel(inside_bar) != (255, 255, 255):
                sys.exit(f"{renderer}: the covering window did not show")
            display.destroy(cover)
        check(window, f"{renderer} after another window covered it")


def main():
    for renderer in ("software", "gl"):
        with tempfile.TemporaryDirectory() as folder:
            play(renderer, folder)


main()
