"""The real game, asked to draw with OpenGL ES where the driver cannot, draws its frames itself, says so in one line
of its log and plays on. It shows one window only: none while it tries the driver.

Run it under an X display of 1280 x 720. Arguments: the program, and `shallow` when the display has 16 bits a pixel,
where the driver draws in more bits than the window shows.
"""

import sys
import tempfile
import time

from game import Display, Game

# How the driver is made to fail, and the part that fails.
CASES = [
    ({"LIBGL_DRIVERS_PATH": "/nonexistent"}, "cannot open a window with OpenGL ES 2"),
    ({"MESA_GLES_VERSION_OVERRIDE": "1.0"}, "cannot start OpenGL ES 2"),
]
SHALLOW_CASES = [({}, "bits but the window shows")]


def main():
    for failure, reason in SHALLOW_CASES if sys.argv[2:] == ["shallow"] else CASES:
        with tempfile.TemporaryDirectory() as folder, Display() as display:
            display.watch_maps()
            with Game(sys.argv[1], folder, ["--renderer", "gl"], failure) as game:
                game.until("showing Privacy")
                time.sleep(1)
                shown = display.shows_anything(1280, 720)
                maps = display.maps()
            if maps != 1:
                sys.exit(f"{failure}: the game showed {maps} windows, not one")
            lines = game.lines()
            warnings = [line for line in lines if "[warning]" in line or "[error]" in line]
            if len(warnings) != 1 or reason not in warnings[0] or "draws its frames itself" not in warnings[0]:
                sys.exit(f"{failure}: expected one warning that {reason!r}, but the log holds:\n" + "\n".join(lines))
            if not any("drawing with the game's own painter" in line for line in lines) or not shown:
                sys.exit(f"{failure}: the game's own painter showed nothing:\n" + "\n".join(lines))


main()
